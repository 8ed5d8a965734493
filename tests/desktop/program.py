"""One run of the program under test in a desktop, seen through its accessibility tree."""

import os
import re
import subprocess
import tempfile

from accessibility import atspi, centre, describe, role_of, showing, still_named, text_of, walk
from waiting import end, wait_for

# The program under test, from CTest.
PROGRAM = os.environ.get("TARVOSK_PROGRAM", "build/tarvosk")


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
        if node is not None and still_named(node, name):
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
