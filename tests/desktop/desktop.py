"""Drives the built program on a real X desktop, the way a person does.

A Desktop is a private Xvfb server with the openbox window manager, a D-Bus session bus and the
accessibility bus on it. Keys and clicks go through the X server (xdotool, which uses XTest), so
they reach whatever window and widget holds the focus there, exactly as a keyboard's would.
Results are read back through the AT-SPI accessibility tree, the way a screen reader reads them,
or from the screen's pixels. Nothing inside the program knows it is being tested.

Run with Debian's python3, which has pyatspi: /usr/bin/python3.
"""

import atexit
import contextlib
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest

# The program under test, from CTest.
PROGRAM = os.environ.get("TARVOSK_PROGRAM", "build/tarvosk")

_pyatspi = None


def atspi():
    """pyatspi, imported only once the session bus exists: it connects on import."""
    global _pyatspi
    if _pyatspi is None:
        import pyatspi  # noqa: PLC0415

        _pyatspi = pyatspi
    return _pyatspi


def wait_for(probe, timeout=10.0, what="condition"):
    """Polls probe() until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = probe()
            if value:
                return value
        except Exception as error:  # the tree changes under us while windows come and go
            last_error = error
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}" + (f" ({last_error})" if last_error else ""))
        time.sleep(0.05)


def end(process):
    """Ends a process started here: asked first, killed when it has not gone after 5 seconds."""
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def settle(seconds=0.3):
    """Lets the program and the accessibility bus catch up with input that has no visible end."""
    time.sleep(seconds)


class Screenshot:
    """The root window's pixels, read with xwd (ZPixmap, 24 or 32 bits per pixel)."""

    def __init__(self, data):
        header_size, _version, _format, depth, width, height = struct.unpack(">6I", data[:24])
        fields = struct.unpack(">25I", data[:100])
        self.width, self.height = width, height
        byte_order, bits_per_pixel, bytes_per_line, ncolors = fields[7], fields[11], fields[12], fields[19]
        self._stride = bytes_per_line
        self._bpp = bits_per_pixel // 8
        self._little = byte_order == 0
        self._pixels = data[header_size + ncolors * 12 :]
        if depth < 24 or self._bpp not in (3, 4):
            raise ValueError(f"unexpected xwd depth {depth}, {bits_per_pixel} bits per pixel")

    def pixel(self, x, y):
        """(red, green, blue) at screen position x, y."""
        at = y * self._stride + x * self._bpp
        b0, b1, b2 = self._pixels[at], self._pixels[at + 1], self._pixels[at + 2]
        return (b2, b1, b0) if self._little else (b0, b1, b2)

    def region(self, x, y, width, height):
        """Every pixel of a rectangle, row by row."""
        return [self.pixel(x + i, y + j) for j in range(height) for i in range(width)]


# Owns the clipboard with its argument and serves it until it is ended.
_CLIPBOARD_OWNER = """
import sys
import gi
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gtk
Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD).set_text(sys.argv[1], -1)
print("ready", flush=True)
Gtk.main()
"""


class Desktop:
    """Xvfb, openbox, a D-Bus session and the accessibility bus, for one test process."""

    def __init__(self, size="1024x768", window_manager=True):
        self.home = tempfile.mkdtemp(prefix="tarvosk-desktop-")
        self._processes = []
        try:
            self._start(size, window_manager)
        except BaseException:
            # The servers hold the test's output open: left running, CTest would wait for them
            # until its timeout instead of reporting the failure.
            self.close()
            raise

    def _start(self, size, window_manager):
        self.display = self._start_x(size)
        runtime = os.path.join(self.home, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.home,
            "DISPLAY": self.display,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
            "XDG_CACHE_HOME": os.path.join(self.home, "cache"),
            "NO_AT_BRIDGE": "0",
        }
        bus = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            env=self.env,
        )
        self._processes.append(bus)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        # pyatspi reads the session and the display from our own environment.
        os.environ.update(self.env)
        self.window_manager = None
        if window_manager:
            self.window_manager = self._spawn(["openbox", "--sm-disable"])
            self._processes.append(self.window_manager)
            # Slow when many desktops start side by side.
            wait_for(self._window_manager_running, timeout=60, what="openbox")
        # Starts the accessibility bus and its registry before any program asks for them.
        wait_for(lambda: atspi().Registry.getDesktop(0) is not None, timeout=60, what="accessibility bus")

    def _start_x(self, size):
        read_end, write_end = os.pipe()
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", size + "x24", "-nolisten", "tcp"],
            pass_fds=[write_end],
            stderr=subprocess.DEVNULL,
        )
        os.close(write_end)
        self._processes.append(server)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(read_end)
        return ":" + number.decode().strip()

    def _window_manager_running(self):
        out = self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False)
        return "window id" in out

    def _spawn(self, argv, env=None):
        return subprocess.Popen(argv, env=env or self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def run(self, argv, check=True):
        done = subprocess.run(argv, env=self.env, capture_output=True, text=True, check=check)
        return done.stdout

    # Input, through the X server to whatever holds the focus.
    def key(self, *keys):
        """Presses keys in turn, in xdotool's names: "Tab", "Return", "shift+Tab", "ctrl+a"."""
        self.run(["xdotool", "key", "--delay", "30", *keys])

    def type(self, text):
        self.run(["xdotool", "type", "--delay", "15", "--", text])

    def keyboard_layout(self, layout, variant=""):
        """Switches the X server's keyboard to an XKB layout ("fr", "ara", "de") and variant with
        Num Lock on, as a keyboard with a numeric keypad is used."""
        self.run(["setxkbmap", layout, *(["-variant", variant] if variant else [])])

        def num_lock_on():
            return re.search(r"Num Lock:\s+on", self.run(["xset", "q"])) is not None

        if not num_lock_on():
            self.key("Num_Lock")
        wait_for(num_lock_on, what="Num Lock on")

    # The numeric keypad by key code (the evdev codes of setxkbmap's keymaps): the layout, not
    # xdotool, decides what each key types, as on a real keyboard.
    _KEYPAD_CODES = {"7": 79, "8": 80, "9": 81, "4": 83, "5": 84, "6": 85, "1": 87, "2": 88, "3": 89, "0": 90, ".": 91}

    def keypad(self, keys):
        """Presses keypad keys in turn: digits, and "." for the keypad's decimal key."""
        self.key(*(str(self._KEYPAD_CODES[k]) for k in keys))

    def number_row(self, keys):
        """Presses the digit keys above the letters in turn, by key code, for whatever the layout
        puts on them."""
        self.key(*(str(10 + "1234567890".index(k)) for k in keys))

    def copy(self, text):
        """Puts text on the clipboard, as copying it in another program does; a small GTK program
        holds it until the desktop closes."""
        owner = subprocess.Popen(
            [sys.executable, "-c", _CLIPBOARD_OWNER, text],
            env=dict(self.env, NO_AT_BRIDGE="1"),
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
        )
        self._processes.append(owner)
        if owner.stdout.readline().strip() != b"ready":
            raise RuntimeError("the clipboard owner did not start")

    def pointer(self):
        """Where the mouse pointer is, (x, y)."""
        place = dict(line.split("=", 1) for line in self.run(["xdotool", "getmouselocation", "--shell"]).split())
        return int(place["X"]), int(place["Y"])

    def active_window_place(self):
        """Where the window that has the focus stands on the screen, as the X server has it."""
        out = self.run(["xwininfo", "-id", self.run(["xdotool", "getactivewindow"]).strip()])
        place = dict(line.strip().split(": ", 1) for line in out.splitlines() if ": " in line)
        return int(place["Absolute upper-left X"]), int(place["Absolute upper-left Y"])

    def move(self, x, y):
        # --sync waits for the pointer to move, which never happens when it is there already.
        if self.pointer() != (x, y):
            self.run(["xdotool", "mousemove", "--sync", str(x), str(y)])

    def click(self, x, y, button=1):
        self.move(x, y)
        self.run(["xdotool", "click", str(button)])

    def drag(self, start, end, steps=8):
        """Presses the left button at start, moves to end in steps, and lets go."""
        self.move(*start)
        self.run(["xdotool", "mousedown", "1"])
        for step in range(1, steps + 1):
            self.move(start[0] + (end[0] - start[0]) * step // steps, start[1] + (end[1] - start[1]) * step // steps)
            time.sleep(0.02)
        self.run(["xdotool", "mouseup", "1"])

    @contextlib.contextmanager
    def slow_window_manager(self, running=0.002, stopped=0.02):
        """Within the block the window manager runs only a tenth of the time, in short spells, as on
        a machine busy with other work: windows are placed, framed and moved a step at a time."""
        done = threading.Event()

        def throttle():
            while not done.is_set():
                self.window_manager.send_signal(signal.SIGSTOP)
                time.sleep(stopped)
                self.window_manager.send_signal(signal.SIGCONT)
                time.sleep(running)

        thread = threading.Thread(target=throttle)
        thread.start()
        try:
            yield
        finally:
            done.set()
            thread.join()

    def screenshot(self):
        return Screenshot(subprocess.run(["xwd", "-root", "-silent"], env=self.env, capture_output=True, check=True).stdout)

    def start(self, locale="C", extra_env=None, program=PROGRAM, stderr=subprocess.STDOUT):
        """Starts the program in this desktop and waits for its main window; its standard error
        goes with its output unless stderr names another file."""
        return Program(self, locale, extra_env or {}, program, stderr)

    def close(self):
        for process in reversed(self._processes):
            end(process)
        shutil.rmtree(self.home, ignore_errors=True)


MAIN_TITLE = "Tarvosk II - Quennith v1.01"


class Program:
    """One run of the program, seen through its accessibility tree."""

    def __init__(self, desktop, locale, extra_env, program, stderr=subprocess.STDOUT):
        self.desktop = desktop
        env = dict(desktop.env, LC_ALL=locale, LANG=locale, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        # Compiled locales of the test command's own, where it made them.
        if "LOCPATH" in os.environ:
            env["LOCPATH"] = os.environ["LOCPATH"]
        env.update(extra_env)
        # A file, not a pipe: a program that writes much must never block on it.
        self.log = tempfile.TemporaryFile(mode="w+")
        self.process = subprocess.Popen([os.path.abspath(program)], env=env, stdout=self.log, stderr=stderr)
        self.app = wait_for(self._find_app, timeout=20, what="the program on the accessibility bus")
        # Every question goes to the program itself: a cached state can lag behind the screen.
        self.app.set_cache_mask(atspi().Atspi.Cache.NONE)
        self.app.clear_cache()
        self._found = {}
        self.main = self.window(MAIN_TITLE)
        wait_for(lambda: self.focused() is not None, what="the focus in the main window")

    def _find_app(self):
        for app in atspi().Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def windows(self):
        return [w for w in self.app if w is not None]

    def window(self, title, timeout=10.0):
        """The top-level window with this title, once it is on the screen."""
        return wait_for(
            lambda: next((w for w in self.windows() if w.name == title and showing(w)), None),
            timeout=timeout,
            what=f"window {title!r}",
        )

    def find(self, name=None, role=None, within=None, index=0, timeout=5.0):
        """The index-th node (in tree order) with this name and role, waited for."""
        key = (name, role, None if within is None else hash(within), index)
        node = self._found.get(key)
        if node is not None and _still_named(node, name):
            return node
        node = wait_for(lambda: self._matches(within, name, role)[index], timeout=timeout, what=f"{role} {name!r}")
        self._found[key] = node
        return node

    def find_all(self, name=None, role=None, within=None):
        return self._matches(within, name, role)

    def _matches(self, within, name, role):
        found = []
        for node in walk(within if within is not None else self.app):
            if (name is None or node.name == name) and (role is None or role_of(node) == role):
                found.append(node)
        return found

    def focused(self):
        """The node that holds the keyboard focus, or None."""
        focused_state = atspi().STATE_FOCUSED
        for window in self.windows():
            # A closed popup keeps its focused item; only what is on the screen counts.
            for node in walk(window, showing):
                if node.getState().contains(focused_state):
                    return node
        return None

    def wait_focus(self, name=None, role=None, timeout=5.0):
        def probe():
            node = self.focused()
            if node is not None and (name is None or node.name == name) and (role is None or role_of(node) == role):
                return node
            return None

        return wait_for(probe, timeout=timeout, what=f"focus on {role} {name!r} (it is on {describe(self.focused())})")

    def text(self, name, role="text", within=None):
        return text_of(self.find(name, role, within))

    def wait_text(self, name, expected, role="text", within=None, timeout=5.0):
        node = self.find(name, role, within)
        return wait_for(
            lambda: text_of(node) == expected or None,
            timeout=timeout,
            what=f"{name!r} to read {expected!r} (it reads {text_of(node)!r})",
        )

    def click(self, node):
        """A left click in the middle of a node, through the X server."""
        x, y = centre(node)
        self.desktop.click(x, y)

    def output(self):
        """What the program wrote to its standard output and error so far."""
        self.log.seek(0)
        return self.log.read()

    def alive(self):
        return self.process.poll() is None

    def quit(self):
        end(self.process)
        return self.process.returncode


class Events:
    """Accessibility events of the given kinds ("object:state-changed:showing", ...), from now on.

    A popup (an entry's context menu, say) stands in no window's tree: it is met through its
    events. Close it when done."""

    def __init__(self, *kinds):
        self._kinds = kinds
        self._events = []

        def listen(event):
            self._events.append(event)

        self._listen = listen
        atspi().Registry.registerEventListener(listen, *kinds)

    def wait(self, match, timeout=10.0, what="event"):
        """The source of the first event so far or to come for which match(source) is true."""
        from gi.repository import GLib  # noqa: PLC0415

        def probe():
            # pyatspi hands events over in GLib's main loop, which nothing else runs here.
            while GLib.MainContext.default().iteration(False):
                pass
            return next((event.source for event in self._events if match(event.source)), None)

        return wait_for(probe, timeout=timeout, what=what)

    def close(self):
        atspi().Registry.deregisterEventListener(self._listen, *self._kinds)


def walk(node, keep=None):
    """node and everything under it, in tree order; with keep, only the branches it keeps."""
    stack = [node]
    while stack:
        current = stack.pop()
        if current is None or (keep is not None and not keep(current)):
            continue
        yield current
        stack.extend(reversed([child for child in current]))


def _still_named(node, name):
    """Whether a node found before is still in the tree under that name."""
    try:
        return node.getIndexInParent() >= 0 and (name is None or node.name == name)
    except Exception:
        return False


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def extents(node):
    """(x, y, width, height) in screen pixels."""
    box = node.queryComponent().getExtents(atspi().DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def centre(node):
    x, y, width, height = extents(node)
    return x + width // 2, y + height // 2


def showing(node):
    return node.getState().contains(atspi().STATE_SHOWING)


def enabled(node):
    return node.getState().contains(atspi().STATE_ENABLED)


def press(node):
    """The node's first action ("Press" for a button), as assistive software triggers it."""
    node.queryAction().doAction(0)


def role_of(node):
    """The node's role as pyatspi names it on Debian 12; AT-SPI 2.56 (Debian 13) names a push
    button just "button"."""
    name = node.getRoleName()
    return "push button" if name == "button" else name


def describe(node):
    return "nothing" if node is None else f"{role_of(node)} {node.name!r}"


_shared = None


def shared_desktop():
    """The test process's one desktop: pyatspi stays bound to the first accessibility bus it met."""
    global _shared
    if _shared is None:
        _shared = Desktop()
        atexit.register(_shared.close)
    return _shared


class DesktopTest(unittest.TestCase):
    """The process's desktop; a fresh program for each test."""

    locale = "C"
    extra_env = {}
    # An XKB layout and variant for the keyboard, or the X server's own.
    layout = None
    variant = ""

    @classmethod
    def setUpClass(cls):
        cls.desktop = shared_desktop()
        if cls.layout:
            cls.desktop.keyboard_layout(cls.layout, cls.variant)

    def setUp(self):
        self.program = self.desktop.start(self.locale, self.extra_env)
        self.addCleanup(self.program.quit)

    def tearDown(self):
        # A crash is a failure even when every check before it passed.
        self.assertTrue(self.program.alive(), "the program ended during the test: " + self.program.output())
