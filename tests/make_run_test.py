"""`make run` starts the program in any desktop session, X11 or Wayland-only, and stops with a
message before building anything where the shell has none. Checks the Makefile's display gate."""

import os
import subprocess
import sys
import unittest

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir)


def display_gate(session):
    """make display's exit status and output in a shell whose environment is session."""
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), **session}
    done = subprocess.run(["make", "-s", "-C", SOURCE, "display"], env=env, capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr


class DisplayGate(unittest.TestCase):
    def test_each_session_that_has_a_window_system_passes(self):
        cases = [
            ("X11", {"DISPLAY": ":0"}),
            ("Wayland-only", {"WAYLAND_DISPLAY": "wayland-0", "XDG_SESSION_TYPE": "wayland"}),
            ("Wayland socket without a session type", {"WAYLAND_DISPLAY": "wayland-0"}),
            ("Wayland with XWayland", {"WAYLAND_DISPLAY": "wayland-0", "DISPLAY": ":0"}),
            ("a platform named for Qt", {"QT_QPA_PLATFORM": "offscreen"}),
        ]
        for name, session in cases:
            with self.subTest(session=name):
                self.assertEqual(display_gate(session), (0, ""))

    def test_a_shell_without_a_desktop_is_told_why(self):
        for session in ({}, {"XDG_SESSION_TYPE": "tty"}, {"DISPLAY": "", "WAYLAND_DISPLAY": ""}):
            with self.subTest(session=session):
                status, said = display_gate(session)
                self.assertNotEqual(status, 0)
                self.assertIn("neither DISPLAY nor WAYLAND_DISPLAY is set", said)
                self.assertIn("'make test' needs no display", said)


if __name__ == "__main__":
    sys.exit(unittest.main())
