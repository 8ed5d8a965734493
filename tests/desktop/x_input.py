"""Input through the X server to whatever holds the focus, as a keyboard's and a mouse's would:
xdotool (which uses XTest), the keyboard's layout, the clipboard.

The Desktop takes these from Input; each needs its run() and env.
"""

import os
import re
import subprocess
import sys
import time

from waiting import wait_for

# How long a person holds a mouse button down in a click, in seconds.
PRESS_HELD = 0.15

# The numeric keypad by key code (the evdev codes of setxkbmap's keymaps): the layout, not
# xdotool, decides what each key types, as on a real keyboard.
KEYPAD_CODES = {"7": 79, "8": 80, "9": 81, "4": 83, "5": 84, "6": 85, "1": 87, "2": 88, "3": 89, "0": 90, ".": 91}


def keypad_codes(keys):
    """The key codes that type keys on the numeric keypad: digits, and "." for its decimal key."""
    return [str(KEYPAD_CODES[k]) for k in keys]


def number_row_codes(keys):
    """The key codes of the digit keys above the letters, "1" to "0"."""
    return [str(10 + "1234567890".index(k)) for k in keys]


def shell_fields(text):
    """xdotool's --shell output ("X=12\\nY=34\\n...") as a dict."""
    return dict(line.split("=", 1) for line in text.split())


class Input:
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

    def keypad(self, keys):
        """Presses keypad keys in turn: digits, and "." for the keypad's decimal key."""
        self.key(*keypad_codes(keys))

    def number_row(self, keys):
        """Presses the digit keys above the letters in turn, by key code, for whatever the layout
        puts on them."""
        self.key(*number_row_codes(keys))

    def copy(self, text):
        """Puts text on the clipboard, as copying it in another program does; a small GTK program
        holds it until the desktop closes."""
        owner = subprocess.Popen(
            [sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)), "clipboard_owner.py"), text],
            env=dict(self.env, NO_AT_BRIDGE="1"),
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
        )
        self._processes.append(owner)
        if owner.stdout.readline().strip() != b"ready":
            raise RuntimeError("the clipboard owner did not start")

    def pointer(self):
        """Where the mouse pointer is, (x, y)."""
        place = shell_fields(self.run(["xdotool", "getmouselocation", "--shell"]))
        return int(place["X"]), int(place["Y"])

    def move(self, x, y):
        # --sync waits for the pointer to move, which never happens when it is there already.
        if self.pointer() != (x, y):
            self.run(["xdotool", "mousemove", "--sync", str(x), str(y)])

    def click(self, x, y, button=1):
        """A click as a person's: the button held a moment. xdotool's own click lets go at once,
        and a button acts as it is let go, so a window it opens came up while Orca was still taking
        in the press; Orca then took that window as already active and left it unannounced."""
        self.move(x, y)
        self.run(["xdotool", "mousedown", str(button)])
        time.sleep(PRESS_HELD)
        self.run(["xdotool", "mouseup", str(button)])

    def drag(self, start, end, steps=8):
        """Presses the left button at start, moves to end in steps, and lets go."""
        self.move(*start)
        self.run(["xdotool", "mousedown", "1"])
        for step in range(1, steps + 1):
            self.move(start[0] + (end[0] - start[0]) * step // steps, start[1] + (end[1] - start[1]) * step // steps)
            time.sleep(0.02)
        self.run(["xdotool", "mouseup", "1"])
