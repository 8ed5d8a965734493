"""The program names its desktop entry to the window system: as its Wayland app ID under a
Wayland compositor, in its X11 window class on an X desktop."""

import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

import desktop

ENTRY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging", "io.github.tarvosk.quennith.desktop")
APP_ID = "io.github.tarvosk.quennith"
# An object in the Wayland library's protocol log: "wl_surface@13" up to 1.22, "wl_surface#13" since.
ID = r"[@#]\d+"
# What comes before an event the program receives (no "->"): the time, and since 1.23 its queue.
RECEIVED = r"\](?: \{[^}]*\})? "


def entry_field(key):
    with open(ENTRY) as entry:
        for line in entry:
            if line.startswith(key + "="):
                return line.strip().split("=", 1)[1]
    raise AssertionError(f"{ENTRY} has no {key}")


class WaylandAppId(unittest.TestCase):
    """Weston's headless back-end: a Wayland desktop with no screen and no X server at all."""

    def setUp(self):
        self.home = tempfile.mkdtemp(prefix="tarvosk-wayland-")
        self.addCleanup(shutil.rmtree, self.home, ignore_errors=True)
        self.env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.home, "XDG_RUNTIME_DIR": self.home}
        socket = "tarvosk-test"
        self.compositor = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--socket=" + socket, "--idle-time=0"],
            env=self.env,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        self.addCleanup(desktop.end, self.compositor)
        desktop.wait_for(lambda: os.path.exists(os.path.join(self.home, socket)), what="weston's socket")
        # A Wayland session as a desktop announces it; WAYLAND_DEBUG prints the program's protocol traffic.
        self.env.update(WAYLAND_DISPLAY=socket, XDG_SESSION_TYPE="wayland", WAYLAND_DEBUG="client", LC_ALL="C")

    def test_starts_natively_maps_its_window_and_names_its_entry(self):
        log = os.path.join(self.home, "program.log")
        with open(log, "w") as output:
            program = subprocess.Popen([os.path.abspath(desktop.PROGRAM)], env=self.env, stdout=output, stderr=subprocess.STDOUT)
        self.addCleanup(desktop.end, program)

        def traffic():
            with open(log, errors="replace") as output:
                return output.read()

        # The compositor tells the program its surface has entered an output once it shows it.
        desktop.wait_for(lambda: re.search(rf"{RECEIVED}wl_surface{ID}\.enter\(wl_output[@#]", traffic()), timeout=20, what="the window on weston's output")
        time.sleep(0.5)
        self.assertIsNone(program.poll(), "the program ended:\n" + traffic()[-2000:])
        sent = traffic()
        self.assertEqual(re.findall(rf'-> xdg_toplevel{ID}\.set_app_id\("([^"]*)"\)', sent), [APP_ID])
        self.assertEqual(re.findall(rf'-> xdg_toplevel{ID}\.set_title\("([^"]*)"\)', sent), [desktop.MAIN_TITLE])
        # Its first picture, drawn for the size the compositor configured.
        self.assertRegex(sent, re.compile(rf"-> xdg_surface{ID}\.ack_configure\(\d+\).*-> wl_surface{ID}\.attach\(wl_buffer[@#]", re.DOTALL))
        # The desktop entry's file name is the ID that docks look the program up by.
        self.assertEqual(APP_ID, os.path.splitext(os.path.basename(ENTRY))[0])


class X11WindowClass(desktop.DesktopTest):
    def test_window_class_matches_the_entry_and_the_window_keeps_its_place(self):
        window = self.desktop.run(["xdotool", "search", "--pid", str(self.program.process.pid), "--name", "^" + re.sub(r"([][\\.^$*+?(){}|])", r"\\\1", desktop.MAIN_TITLE) + "$"]).split()[0]
        wm_class = self.desktop.run(["xprop", "-id", window, "WM_CLASS"])
        instance, class_name = re.findall(r'"([^"]*)"', wm_class)
        self.assertEqual(class_name, entry_field("StartupWMClass"))
        geometry = self.desktop.run(["xwininfo", "-id", window])
        self.assertIn("Absolute upper-left X:  361", geometry)
        self.assertIn("Absolute upper-left Y:  47", geometry)


if __name__ == "__main__":
    unittest.main()
