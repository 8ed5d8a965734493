"""How the program ends where it cannot run, and that a standard error nobody reads cannot end it."""

import os
import subprocess
import unittest

import desktop
from player import Player
from test_keys import CITY_A, RESULT_A

NEEDS_DISPLAY = "Tarvosk II - Quennith needs a display: start it in a graphical session"


def environment_without_display():
    """The test's own environment with no window system in it, as in a text console or over ssh."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    return env


def closed_pipe():
    """The write end of a pipe whose reader has gone."""
    read_end, write_end = os.pipe()
    os.close(read_end)
    return write_end


class NoDisplay(unittest.TestCase):
    def run_without_display(self, stderr):
        return subprocess.run(
            [os.path.abspath(desktop.PROGRAM)], env=environment_without_display(), stderr=stderr,
            stdout=subprocess.DEVNULL, timeout=30,
        )

    def test_says_it_needs_a_display_and_ends_with_status_1(self):
        done = self.run_without_display(subprocess.PIPE)
        # Qt aborts here (status 134, SIGABRT), which crash reporters log as a crash.
        self.assertEqual(done.returncode, 1, done.stderr.decode(errors="replace"))
        self.assertIn(NEEDS_DISPLAY, done.stderr.decode(errors="replace"))
        self.assertNotIn("Reinstalling", done.stderr.decode(errors="replace"))

    def test_ends_with_status_1_when_its_standard_error_is_a_broken_pipe(self):
        write_end = closed_pipe()
        try:
            done = self.run_without_display(write_end)
        finally:
            os.close(write_end)
        # Not SIGPIPE at Qt's first warning.
        self.assertEqual(done.returncode, 1)


class BrokenStandardError(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desktop = desktop.shared_desktop()

    def test_runs_on_when_no_one_reads_its_standard_error(self):
        write_end = closed_pipe()
        # Qt's logging writes to standard error from the first moment on, as its warnings would.
        program = self.desktop.start(extra_env={"QT_LOGGING_RULES": "qt.*.debug=true"}, stderr=write_end)
        os.close(write_end)
        self.addCleanup(program.quit)
        player = Player(self, program)
        player.enter_city(*CITY_A)
        player.click("Calculate")
        player.wait_results(*RESULT_A)
        self.assertTrue(program.alive())


if __name__ == "__main__":
    unittest.main()
