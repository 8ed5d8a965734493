"""A test desktop: an X server, openbox, a D-Bus session bus and the accessibility bus, for one
test process, which keeps its one desktop (shared_desktop) since pyatspi binds to the first bus
it meets."""

import atexit
import os
import shutil
import subprocess
import tempfile

import x_server
from accessibility import atspi
from pictures import Screenshot, take_png
from program import PROGRAM, Program
from waiting import end, wait_for
from window_manager import WindowManager
from x_input import Input


class Desktop(Input, WindowManager):
    """Xvfb (or Xorg for several monitors), openbox, a D-Bus session and the accessibility bus."""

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
        if monitors:
            self.display = x_server.start_xorg(monitors, self.home, self._processes)
        else:
            self.display = x_server.start_xvfb(size, self._processes)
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
        for command in x_server.xrandr_commands(monitors) if monitors else []:
            self.run(command)
        self.window_manager = None
        if window_manager:
            self.window_manager_log = os.path.join(self.home, "openbox.log")
            with open(self.window_manager_log, "w") as log:
                self.window_manager = subprocess.Popen(
                    ["openbox", "--sm-disable"], env=self.env, stdout=log, stderr=subprocess.STDOUT
                )
            self._processes.append(self.window_manager)
            # Slow when many desktops start side by side.
            wait_for(self.running_window_manager, timeout=60, what="openbox")
        # Starts the accessibility bus and its registry before any program asks for them.
        wait_for(lambda: atspi().Registry.getDesktop(0) is not None, timeout=60, what="accessibility bus")

    def run(self, argv, check=True):
        done = subprocess.run(argv, env=self.env, capture_output=True, text=True, check=check)
        return done.stdout

    def screenshot(self):
        return Screenshot(take_png(self.env))

    def start(self, locale="C", extra_env=None, program=PROGRAM, stderr=subprocess.STDOUT):
        """Starts the program in this desktop and waits for its main window; its standard error
        goes with its output unless stderr names another file."""
        return Program(self, locale, extra_env or {}, program, stderr)

    def close(self):
        for process in reversed(self._processes):
            end(process)
        shutil.rmtree(self.home, ignore_errors=True)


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


def current():
    """The process's desktop, or None before the first test started one."""
    return _shared
