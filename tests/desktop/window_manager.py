"""The window manager's side of a test desktop, as the X server has it: where windows stand with
their frames, the free work area beside a panel, and openbox slowed down as on a busy machine.

The Desktop takes these from WindowManager; each needs its run(), env and window_manager.
"""

import contextlib
import os
import re
import signal
import subprocess
import sys
import threading
import time

from waiting import wait_for


def xwininfo_fields(text):
    """xwininfo's "Name: value" lines as a dict."""
    return dict(line.strip().split(": ", 1) for line in text.splitlines() if ": " in line)


def upper_left(fields):
    return int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"])


def cardinals(xprop_line):
    """The numbers of an xprop line such as "_NET_WORKAREA(CARDINAL) = 0, 24, 1024, 744"."""
    return tuple(int(n) for n in xprop_line.split("=")[-1].split(","))


def framed(fields, extents):
    """(x, y, width, height) of a window with its frame: xwininfo's fields and the frame's
    (left, right, top, bottom) extents."""
    left, right, top, bottom = extents
    x, y = upper_left(fields)
    return x - left, y - top, int(fields["Width"]) + left + right, int(fields["Height"]) + top + bottom


class WindowManager:
    def running_window_manager(self):
        """Whether a window manager has said that it runs."""
        return "window id" in self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False)

    def active_window_place(self):
        """Where the window that has the focus stands on the screen, as the X server has it."""
        return upper_left(xwininfo_fields(self.run(["xwininfo", "-id", self.run(["xdotool", "getactivewindow"]).strip()])))

    def window_ids(self, title):
        """The X windows on the screen with this title."""
        pattern = "^" + re.escape(title) + "$"
        return self.run(["xdotool", "search", "--onlyvisible", "--name", pattern], check=False).split()

    def frame(self, window_id):
        """(x, y, width, height) of a window with the window manager's frame around it."""
        fields = xwininfo_fields(self.run(["xwininfo", "-id", window_id]))
        return framed(fields, cardinals(self.run(["xprop", "-id", window_id, "_NET_FRAME_EXTENTS"])))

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
        return cardinals(self.run(["xprop", "-root", "_NET_WORKAREA"]))[:4]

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
