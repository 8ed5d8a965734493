"""Every window of the program stands wholly on a screen: on small screens, under a panel, on the
lower of two monitors aligned at the bottom. What is cut off by the screen's edge cannot be reached,
by the mouse or by a magnifier."""

import unittest

import desktop
from player import Player

START = (361, 47)
WARNING_TITLE = "Tarvosk II: Quennith"
CONTROL_ROLES = {"text", "push button", "radio button", "combo box", "scroll bar"}
# Entries of words whose warnings, on one screen or another, fit the screen at its full width but
# not at the narrower width at which the box wraps them.
LONG_ENTRIES = [1500, 2500, 3500, 5000, 6500, 8000]


def inside(rect, area):
    x, y, width, height = rect
    left, top, area_width, area_height = area
    return left <= x and top <= y and x + width <= left + area_width and y + height <= top + area_height


class WindowPlaces(desktop.DesktopTest):
    """On a 1024 x 768 screen. Each screen below is a class of its own, since a test process has one
    desktop."""

    # A panel along the top edge that takes this many pixels.
    panel = 0

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        if cls.panel and cls.desktop.work_area()[1] != cls.panel:
            cls.desktop.add_panel(cls.panel)

    def setUp(self):
        super().setUp()
        self.player = Player(self, self.program)

    def areas(self):
        """Each monitor's free area, (x, y, width, height)."""
        if self.monitors:
            screens = [(x, y, width, height) for width, height, x, y in self.monitors]
        else:
            width, height = (int(n) for n in self.screen.split("x"))
            screens = [(0, 0, width, height)]
        return [(x, max(y, self.panel), w, h - max(0, self.panel - y)) for x, y, w, h in screens]

    def start_place(self, margins):
        """Where the main window's client area stands at start, given its frame's margins (left,
        right, top, bottom): where it fits at 361, 47 it stays there."""
        return START

    def tall_place(self, margins, start):
        """Where it stands once "Find Ratio" has made it taller."""
        return start

    def main_frame(self):
        return self.desktop.frame(self.desktop.window_ids(desktop.MAIN_TITLE)[0])

    def margins(self):
        x, y, width, height = self.main_frame()
        cx, cy, cw, ch = desktop.extents(self.program.main)
        return cx - x, x + width - cx - cw, cy - y, y + height - cy - ch

    def area_of(self, rect):
        return next((area for area in self.areas() if inside(rect, area)), None)

    def area_at(self, x, y):
        return next((area for area in self.areas() if inside((x, y, 1, 1), area)), None)

    def assertControlsOn(self, window, area):
        """Every control that the window shows (not the distance panel below a short window's
        edge) is on the screen."""
        shown = desktop.extents(window)
        cut = [
            (desktop.describe(node), desktop.extents(node))
            for node in desktop.walk(window, desktop.showing)
            if desktop.role_of(node) in CONTROL_ROLES
            and inside(desktop.extents(node), shown)
            and not inside(desktop.extents(node), area)
        ]
        self.assertEqual(cut, [], f"controls reaching past {area}")

    def test_main_window_stands_on_a_screen_at_start_and_once_taller(self):
        margins = self.margins()
        place = self.start_place(margins)
        desktop.wait_for(
            lambda: desktop.extents(self.program.main)[:2] == place,
            what=f"the main window at {place} (it is at {desktop.extents(self.program.main)})",
        )
        frame = self.main_frame()
        area = self.area_of(frame)
        self.assertIsNotNone(area, f"the main window's frame {frame} on no screen's free area {self.areas()}")
        self.assertControlsOn(self.program.main, area)

        self.player.click("Find Ratio")
        tall = self.tall_place(margins, place)
        desktop.wait_for(
            lambda: desktop.extents(self.program.main)[1::2] == (tall[1], 590),
            what=f"the taller main window at {tall} (it is at {desktop.extents(self.program.main)})",
        )
        self.assertEqual(desktop.extents(self.program.main)[:2], tall)
        frame = self.main_frame()
        if frame[3] <= area[3]:
            self.assertTrue(inside(frame, area), f"{frame} past {area}")
            self.assertControlsOn(self.program.main, area)
        else:
            # Taller than the screen: its title bar stays on it.
            self.assertEqual(frame[1], area[1])

    def test_sample_window_stays_on_the_main_window_screen(self):
        self.player.click("Find Ratio")
        view = self.program.find("View Sample", "push button")
        desktop.wait_for(lambda: desktop.showing(view), what="the distance panel")
        main_id = self.desktop.window_ids(desktop.MAIN_TITLE)[0]
        area = desktop.wait_for(
            lambda: self.area_at(*self.desktop.frame(main_id)[:2]), what="the main window on a screen"
        )
        _, _, width, height = self.desktop.frame(main_id)
        left, top, area_width, area_height = area
        # At start, then moved (as with xdotool) to the free area's right and left edges.
        for where in (None, (left + area_width - width, top), (left, max(top, top + area_height - height))):
            if where is not None:
                # xdotool places the client area; the frame goes round it.
                client = desktop.extents(self.program.main)
                frame = self.desktop.frame(main_id)
                to = (where[0] + client[0] - frame[0], where[1] + client[1] - frame[1])
                self.desktop.run(["xdotool", "windowmove", main_id, str(to[0]), str(to[1])])
                desktop.wait_for(lambda: self.desktop.frame(main_id)[:2] == where, what=f"the main window at {where}")
                desktop.settle()
            # From the keyboard: on a screen lower than the tall window the button lies past its edge.
            for _ in range(20):
                if self.program.focused() == view:
                    break
                self.desktop.key("Tab")
                desktop.settle(0.05)
            self.desktop.key("space")
            sample = self.program.window("Sample map")
            self.program.wait_focus("Close Sample", "push button")
            placed = desktop.wait_for(
                lambda: desktop.extents(sample)[:2] == self.desktop.active_window_place() and desktop.extents(sample),
                what="the sample told where it stands",
            )
            # Wider than a small screen, it starts at its left edge.
            clipped = placed[:2] + (min(placed[2], area[2]), min(placed[3], area[3]))
            self.assertTrue(inside(clipped, area), f"the sample {placed} past {area}, the main window at {where}")
            close = self.program.find("Close Sample", "push button")
            self.assertTrue(
                inside(desktop.extents(close), area), f"Close Sample past {area}, the main window at {where}"
            )
            main = desktop.extents(self.program.main)
            centred = (main[0] + main[2] // 2 - placed[2] // 2, main[1] + main[3] // 2 - placed[3] // 2)
            if inside(centred + placed[2:], area):
                self.assertLessEqual(max(abs(placed[0] - centred[0]), abs(placed[1] - centred[1])), 1)
            self.program.click(self.program.find("Close Sample", "push button"))
            desktop.wait_for(lambda: not desktop.showing(sample), what="the sample closed")

    def test_every_warning_keeps_its_ok_button_on_the_screen(self):
        area = desktop.wait_for(lambda: self.area_of(self.main_frame()), what="the main window on a screen")
        entry = self.player.box("Non-Resisting Foreigners")
        for length in LONG_ENTRIES:
            # Set as assistive software or a paste would: typing thousands of letters takes minutes.
            entry.queryEditableText().setTextContents(("word " * length)[:length])
            self.program.wait_text("Non-Resisting Foreigners", ("word " * length)[:length])
            self.player.click("Calculate")
            box = self.player.warning()
            ok = self.program.find("OK", "push button", within=box)
            frame = desktop.wait_for(
                lambda: self.desktop.frame(self.desktop.window_ids(WARNING_TITLE)[0]), what="the warning's frame"
            )
            self.assertTrue(inside(frame, area), f"a warning for {length} letters {frame} past {area}")
            self.assertTrue(inside(desktop.extents(ok), area), f"OK of a warning for {length} letters past {area}")
            self.program.click(ok)
            desktop.wait_for(lambda: not desktop.showing(box), what="the warning closed")


class WindowPlacesOn640x480(WindowPlaces):
    screen = "640x480"

    def start_place(self, margins):
        # Moved left until its frame's right edge meets the screen's.
        return 640 - margins[1] - 342, START[1]

    def tall_place(self, margins, start):
        # Taller than the screen: its frame's top at the screen's.
        return start[0], margins[2]


class WindowPlacesOn800x600(WindowPlaces):
    screen = "800x600"

    def tall_place(self, margins, start):
        return start[0], margins[2]


class WindowPlacesOn1920x1080(WindowPlaces):
    screen = "1920x1080"


class WindowPlacesUnderATopPanel(WindowPlaces):
    panel = 48

    def start_place(self, margins):
        # Moved down until its title bar clears the panel.
        return START[0], 48 + margins[2]

    def tall_place(self, margins, start):
        return start


class WindowPlacesOnTwoMonitors(WindowPlaces):
    """A small monitor beside a large one, aligned at their lower edges: 361, 47 lies above the
    small one, on neither."""

    monitors = [(1024, 768, 0, 312), (1920, 1080, 1024, 0)]

    def start_place(self, margins):
        # The shortest move: down onto the small monitor.
        return START[0], 312 + margins[2]


if __name__ == "__main__":
    unittest.main()
