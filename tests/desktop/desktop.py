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
import zlib

# The program under test, from CTest.
PROGRAM = os.environ.get("TARVOSK_PROGRAM", "build/tarvosk")
# Where a failed test leaves what it saw: beside the build.
FAILURES = os.path.join(os.path.dirname(os.path.abspath(PROGRAM)), "desktop-failures")

_pyatspi = None


def atspi():
    """pyatspi, imported only once the session bus exists: it connects on import."""
    global _pyatspi
    if _pyatspi is None:
        import pyatspi  # noqa: PLC0415

        _pyatspi = pyatspi
    return _pyatspi


def _desktop_changing(error):
    """Whether an error is the desktop changing under a probe: a node of the accessibility tree
    gone with its window, an X tool asked about a window that has just closed."""
    from gi.repository import GLib  # noqa: PLC0415

    return isinstance(error, (GLib.Error, subprocess.CalledProcessError))


def wait_for(probe, timeout=10.0, what="condition"):
    """Polls probe() until it returns something true, and returns that. An error of the probe's
    own (a mistake in it, a failed check) ends the wait at once."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = probe()
            if value:
                return value
        except Exception as error:
            if not _desktop_changing(error):
                raise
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

    def png(self):
        """The screen as a PNG file's bytes (8-bit RGB), for a person to look at."""
        red, green, blue = (2, 1, 0) if self._little else (self._bpp - 3, self._bpp - 2, self._bpp - 1)
        rows = bytearray()
        for y in range(self.height):
            line = self._pixels[y * self._stride : y * self._stride + self.width * self._bpp]
            row = bytearray(self.width * 3)
            row[0::3], row[1::3], row[2::3] = line[red :: self._bpp], line[green :: self._bpp], line[blue :: self._bpp]
            rows += b"\0" + row

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows))) + chunk(b"IEND", b"")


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

    def __init__(self, size="1024x768", window_manager=True, monitors=None):
        self.home = tempfile.mkdtemp(prefix="tarvosk-desktop-")
        self._processes = []
        # The last program started here, whose output a failed test leaves behind.
        self.last_program = None
        try:
            self._start(size, window_manager, monitors)
        except BaseException:
            # The servers hold the test's output open: left running, CTest would wait for them
            # until its timeout instead of reporting the failure.
            self.close()
            raise

    def _start(self, size, window_manager, monitors):
        self.display = self._start_monitors(monitors) if monitors else self._start_x(size)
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
        if monitors:
            self._lay_out_monitors(monitors)
        self.window_manager = None
        if window_manager:
            self.window_manager_log = os.path.join(self.home, "openbox.log")
            with open(self.window_manager_log, "w") as log:
                self.window_manager = subprocess.Popen(
                    ["openbox", "--sm-disable"], env=self.env, stdout=log, stderr=subprocess.STDOUT
                )
            self._processes.append(self.window_manager)
            # Slow when many desktops start side by side.
            wait_for(self._window_manager_running, timeout=60, what="openbox")
        # Starts the accessibility bus and its registry before any program asks for them.
        wait_for(lambda: atspi().Registry.getDesktop(0) is not None, timeout=60, what="accessibility bus")

    def _start_x(self, size):
        return self._start_server(["Xvfb", "-screen", "0", size + "x24"])

    def _start_monitors(self, monitors):
        """Xorg with its dummy video driver, whose outputs, unlike Xvfb's one screen, make monitors
        that programs see apart. Monitors are (width, height, x, y)."""
        width = max(w + x for w, h, x, y in monitors)
        height = max(h + y for w, h, x, y in monitors)
        config = os.path.join(self.home, "xorg.conf")
        with open(config, "w") as out:
            out.write(
                'Section "Device"\n Identifier "dummy"\n Driver "dummy"\n VideoRam 256000\nEndSection\n'
                'Section "Monitor"\n Identifier "monitor"\n HorizSync 5.0-1000.0\n VertRefresh 5.0-200.0\n'
                "EndSection\n"
                'Section "Screen"\n Identifier "screen"\n Device "dummy"\n Monitor "monitor"\n'
                ' DefaultDepth 24\n SubSection "Display"\n  Depth 24\n'
                f"  Virtual {width} {height}\n EndSubSection\nEndSection\n"
            )
        return self._start_server(
            ["Xorg", "-config", config, "-logfile", os.path.join(self.home, "xorg.log"), "-noreset",
             "-sharevts", "-novtswitch"]
        )

    def _lay_out_monitors(self, monitors):
        layout = []
        for number, (width, height, x, y) in enumerate(monitors):
            output = f"DUMMY{number}"
            if number > 0:
                # Only the first output is connected; the others take a mode of the server's list.
                self.run(["xrandr", "--addmode", output, f"{width}x{height}"])
            layout += ["--output", output, "--mode", f"{width}x{height}", "--pos", f"{x}x{y}"]
        self.run(["xrandr", *layout])

    def _start_server(self, argv):
        read_end, write_end = os.pipe()
        server = subprocess.Popen(
            [*argv, "-displayfd", str(write_end), "-nolisten", "tcp"],
            pass_fds=[write_end],
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        os.close(write_end)
        self._processes.append(server)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                raise RuntimeError(f"{argv[0]} did not start")
            number += chunk
        os.close(read_end)
        return ":" + number.decode().strip()

    def _window_manager_running(self):
        out = self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False)
        return "window id" in out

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

    def window_ids(self, title):
        """The X windows on the screen with this title."""
        pattern = "^" + re.escape(title) + "$"
        return self.run(["xdotool", "search", "--onlyvisible", "--name", pattern], check=False).split()

    def frame(self, window_id):
        """(x, y, width, height) of a window with the window manager's frame around it."""
        out = self.run(["xwininfo", "-id", window_id])
        place = dict(line.strip().split(": ", 1) for line in out.splitlines() if ": " in line)
        extents = self.run(["xprop", "-id", window_id, "_NET_FRAME_EXTENTS"]).split("=")[-1]
        left, right, top, bottom = (int(n) for n in extents.split(","))
        x, y = int(place["Absolute upper-left X"]), int(place["Absolute upper-left Y"])
        return x - left, y - top, int(place["Width"]) + left + right, int(place["Height"]) + top + bottom

    def add_panel(self, height):
        """A panel along the top of the screen, which the window manager keeps windows off."""
        panel = os.path.join(os.path.dirname(os.path.abspath(__file__)), "panel.py")
        self._processes.append(
            subprocess.Popen(
                [sys.executable, panel, str(height)], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL
            )
        )
        wait_for(lambda: self.work_area()[1] == height, what="the panel's strut in the work area")

    def work_area(self):
        """The desktop's free area as the window manager tells it: (x, y, width, height)."""
        out = self.run(["xprop", "-root", "_NET_WORKAREA"]).split("=")[-1]
        return tuple(int(n) for n in out.split(",")[:4])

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




def _built_title():
    """The main window's title, as the build wrote it for the program beside it."""
    header = os.path.join(os.path.dirname(os.path.abspath(PROGRAM)), "design", "include", "design", "window_title.h")
    with open(header, encoding="utf-8") as text:
        return re.search(r'kWindowTitle = "([^"]*)"', text.read()).group(1)


MAIN_TITLE = _built_title()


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
        desktop.last_program = self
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
        node = wait_for(lambda: next(iter(self._matches(within, name, role)[index:]), None), timeout=timeout, what=f"{role} {name!r}")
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


def shared_desktop(size="1024x768", monitors=None):
    """The test process's one desktop: pyatspi stays bound to the first accessibility bus it met,
    so every class of a process asks for the same screen."""
    global _shared
    if _shared is None:
        _shared = Desktop(size, monitors=monitors)
        _shared.screen = (size, monitors)
        atexit.register(_shared.close)
    elif _shared.screen != (size, monitors):
        raise RuntimeError(f"this process's desktop is {_shared.screen}: run a class of another screen on its own")
    return _shared


def _evidence_folder(test):
    """desktop-failures/Class.test_name, "Class.test_name (keys=...)" for a subtest."""
    name = re.sub(r"^\w+\.", "", test.id())
    return os.path.join(FAILURES, re.sub(r"[^\w.=,()+-]+", "_", name)[:200])


def clear_evidence(class_name):
    """Removes what the class's tests left when they failed before."""
    if os.path.isdir(FAILURES):
        for folder in os.listdir(FAILURES):
            if folder.startswith(class_name + "."):
                shutil.rmtree(os.path.join(FAILURES, folder), ignore_errors=True)


def _tree_dump(deadline):
    """The accessibility tree of every program on the desktop, a node a line, indented by depth."""
    lines = []

    def dump(node, depth):
        if time.monotonic() > deadline:
            raise TimeoutError
        try:
            states = [atspi().stateToString(s) for s in node.getState().getStates()]
            line = f"{role_of(node)} {node.name!r} [{' '.join(states)}]"
            with contextlib.suppress(Exception):
                line += " at {} {} {}x{}".format(*extents(node))
            with contextlib.suppress(Exception):
                line += f" text {text_of(node)!r}"
            lines.append("  " * depth + line)
            children = list(node)
        except Exception as error:  # noqa: BLE001 - a node that went away mid-dump, say so and go on
            lines.append("  " * depth + f"(unreadable: {error})")
            return
        for child in children:
            if child is not None:
                dump(child, depth + 1)

    try:
        for app in atspi().Registry.getDesktop(0):
            if app is not None:
                dump(app, 0)
    except TimeoutError:
        lines.append("(cut short: the tree took too long to read)")
    except Exception as error:  # noqa: BLE001
        lines.append(f"(the desktop's tree could not be read: {error})")
    if not lines:
        lines.append("(no program on the accessibility bus)")
    return "\n".join(lines) + "\n"


def new_test():
    """Forgets the program of the test before, so that a failure shows only its own test's output."""
    if _shared is not None:
        _shared.last_program = None


def leave_evidence(test):
    """Leaves what a failed test saw, while its program still runs: the screen, the accessibility
    tree, the program's output and the window manager's, in desktop-failures/ beside the build.
    Says where on the standard error."""
    if _shared is None:
        print(f"\n{test.id()} failed before any X desktop of this suite started: nothing to leave", file=sys.stderr, flush=True)
        return
    folder = _evidence_folder(test)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    try:
        data = subprocess.run(["xwd", "-root", "-silent"], env=_shared.env, capture_output=True, timeout=20, check=True).stdout
        try:
            picture, name = Screenshot(data).png(), "screen.png"
        except ValueError:  # a depth the reader does not know: the X server's own form
            picture, name = data, "screen.xwd"
        with open(os.path.join(folder, name), "wb") as out:
            out.write(picture)
    except (OSError, subprocess.SubprocessError) as error:
        with open(os.path.join(folder, "screen-missing.txt"), "w") as out:
            out.write(f"no screenshot: {error}\n")
    with open(os.path.join(folder, "accessibility-tree.txt"), "w") as out:
        out.write(_tree_dump(time.monotonic() + 30))
    program = _shared.last_program
    with open(os.path.join(folder, "program.log"), "w") as out:
        out.write("(the test started no program)\n" if program is None else program.output() or "(the program printed nothing)\n")
    if _shared.window_manager is not None:
        shutil.copy(_shared.window_manager_log, os.path.join(folder, "openbox.log"))
    print(f"\n{test.id()} failed: its screen, accessibility tree and logs are in {folder}", file=sys.stderr, flush=True)


class DesktopTest(unittest.TestCase):
    """The process's desktop; a fresh program for each test."""

    locale = "C"
    extra_env = {}
    # The X screen, or monitors (width, height, x, y) side by side on one.
    screen = "1024x768"
    monitors = None
    # An XKB layout and variant for the keyboard, or the X server's own.
    layout = None
    variant = ""

    @classmethod
    def setUpClass(cls):
        if cls.monitors and os.geteuid() != 0:
            # Xorg takes a configuration of the caller's own only from root.
            raise unittest.SkipTest("several monitors need Xorg's dummy driver, which starts only as root")
        cls.desktop = shared_desktop(cls.screen, cls.monitors)
        if cls.layout:
            cls.desktop.keyboard_layout(cls.layout, cls.variant)

    def setUp(self):
        self.program = self.desktop.start(self.locale, self.extra_env)
        self.addCleanup(self.program.quit)

    def tearDown(self):
        # A crash is a failure even when every check before it passed.
        self.assertTrue(self.program.alive(), "the program ended during the test: " + self.program.output())
