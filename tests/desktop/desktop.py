"""Drives the built program on a real X desktop, the way a person does.

A Desktop (session.py) is a private Xvfb server with the openbox window manager, a D-Bus session
bus and the accessibility bus on it. Keys and clicks go through the X server (x_input.py: xdotool,
which uses XTest), so they reach whatever window and widget holds the focus there, exactly as a
keyboard's would. Results are read back through the AT-SPI accessibility tree (accessibility.py,
program.py), the way a screen reader reads them, or from the screen's pixels (pictures.py). A
failed test leaves what it saw (evidence.py). Nothing inside the program knows it is being tested.

This module holds DesktopTest, the test classes' base, and gives every name of the harness's
parts, so that test files need only `import desktop`.

Run with Debian's python3, which has pyatspi: /usr/bin/python3.
"""

import os
import unittest

from accessibility import (  # noqa: F401 - the suite's names, given here
    Events,
    atspi,
    centre,
    describe,
    enabled,
    extents,
    press,
    role_of,
    showing,
    text_of,
    walk,
)
from evidence import FAILURES, clear_evidence, leave_evidence, new_test  # noqa: F401
from pictures import Screenshot  # noqa: F401
from program import MAIN_TITLE, PROGRAM, Program  # noqa: F401
from session import Desktop, shared_desktop  # noqa: F401
from waiting import end, settle, wait_for  # noqa: F401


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
