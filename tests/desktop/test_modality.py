"""While the warning box or the sample window is shown, nothing of the main window runs: not the
accessibility "press" that screen readers and automation tools send, which Qt's modality does not
stop, and not the clicks and keys of a quick burst after "Close Sample"."""

import time
import unittest

import desktop
from player import Player
from test_keys import CITY_A, RESULT_A

WARNING_TITLE = "Tarvosk II: Quennith"


def placed_centre(program, node, window="Sample map"):
    """Where to click a node of a window that has just been shown (a modal one, so it has the
    focus), once screen readers are told the place where the window really stands. Until then a
    click at the place they are told would land elsewhere."""
    shown = program.window(window)
    desktop.wait_for(
        lambda: desktop.extents(shown)[:2] == program.desktop.active_window_place(),
        what=f"the place of {window!r} told as it stands on the screen",
    )
    return desktop.centre(node)


class PressesBehindModalWindows(desktop.DesktopTest):
    def warnings_shown(self):
        return [w for w in self.program.windows() if w.name == WARNING_TITLE and desktop.showing(w)]

    def samples_shown(self):
        return [b for b in self.program.find_all("Close Sample", "push button") if desktop.showing(b)]

    def main_height(self):
        return desktop.extents(self.program.main)[3]

    def controls(self, *captions):
        """Buttons by caption; "Yes" the option, "tiles" the tile list."""
        found = {"Yes": lambda: self.program.find("Yes", "radio button"), "tiles": lambda: self.program.find(role="combo box")}
        return [found.get(c, lambda c=c: self.program.find(c, "push button"))() for c in captions]

    def option_checked(self, caption):
        return self.program.find(caption, "radio button").getState().contains(desktop.atspi().STATE_CHECKED)

    def click_until_hidden(self, node, what, window="Sample map"):
        """Clicks a closing button until its window is gone: on a busy machine a click that
        arrives while the program is still catching up with the presses can be lost."""
        for _attempt in range(3):
            self.desktop.click(*placed_centre(self.program, node, window))
            try:
                return desktop.wait_for(lambda: not desktop.showing(node), timeout=5, what=what)
            except AssertionError:
                continue
        self.fail(f"timed out waiting for {what}")

    def press_many(self, captions, presses, check):
        """Runs the controls' first actions in turn (a button's "Press", an option's "Toggle", the
        list's "ShowMenu"), each once Qt's animated click of the last is over, and checks between
        rounds that the program lives and check() holds."""
        buttons = self.controls(*captions)
        for press in range(presses):
            desktop.press(buttons[press % len(buttons)])
            # A press clicks 100 ms later; one sooner would only restart the animation.
            time.sleep(0.11)
            if press % 100 == 99 or press == presses - 1:
                self.assertTrue(self.program.alive(), f"ended after {press + 1} presses")
                check(press + 1)

    def test_thousands_of_presses_behind_a_warning_open_no_second_box(self):
        player = Player(self, self.program)
        player.click("Calculate")
        box = player.warning()
        height = self.main_height()

        def one_box_and_nothing_behind(presses):
            self.assertEqual(len(self.warnings_shown()), 1, f"after {presses} presses")
            self.assertEqual(self.main_height(), height, "Find Ratio ran behind the box")
            self.assertFalse(
                [w for w in self.program.windows() if w.name == "Distance Ratio Help"],
                "Ratio Help ran behind the box",
            )
            self.assertFalse(self.option_checked("Yes"), "an option was chosen behind the box")

        self.press_many(
            ["Calculate", "Calculate", "Calculate", "Find Ratio", "Ratio Help", "Yes", "tiles"], 2000, one_box_and_nothing_behind
        )
        self.click_until_hidden(self.program.find("OK", "push button", within=box), "the warning box closed", WARNING_TITLE)
        # The main window answers again once the box is gone.
        player.click("Find Ratio")
        desktop.wait_for(lambda: self.main_height() > height, what="the distance panel open")

    def test_presses_behind_the_sample_calculate_and_resize_nothing(self):
        player = Player(self, self.program)
        player.enter_city(*CITY_A)
        player.click("Find Ratio")
        desktop.wait_for(lambda: desktop.showing(self.program.find("View Sample", "push button")), what="the panel")
        height = self.main_height()
        player.click("View Sample")
        desktop.wait_for(self.samples_shown, what="the sample window")

        def sample_alone_and_nothing_behind(presses):
            self.assertEqual(len(self.samples_shown()), 1, f"after {presses} presses")
            self.assertFalse(self.warnings_shown(), f"a warning after {presses} presses")
            self.assertEqual(self.program.text("Flip Risk Percentage"), "", "Calculate ran behind the sample")
            self.assertEqual(self.main_height(), height, "Done ran behind the sample")

        self.press_many(["Calculate", "View Sample", "Done"], 300, sample_alone_and_nothing_behind)
        self.assertNotIn("Recursive call", self.program.output())
        self.click_until_hidden(self.samples_shown()[0], "the sample window closed")
        player.click("Calculate")
        player.wait_results(*RESULT_A)


class WritesBehindModalWindows(desktop.DesktopTest):
    """A screen reader or an automation tool can also write: a box's text (EditableText) and the
    slider's value (Value). Behind the warning or the sample window the writes change nothing;
    each would run a handler: the panel's distance, the banner, the slider's chance, an entry."""

    # Box, and the text written into it.
    WRITES = [
        ("Non-Resisting Foreigners", "5"),
        ("Hidden box", "Tarvosk"),
        ("Player capital NW/SE axis", "19"),
        ("AI capital NE/SW axis", ""),
        ("Cumulative Flip Chance", "9"),
    ]

    def write_all(self):
        for name, text in self.WRITES:
            editable = self.program.find(name, "text").queryEditableText()
            # A screen reader's "set the text": all of it replaced at once.
            self.assertTrue(editable.setTextContents(text), name)
        self.program.find("Turn", "scroll bar").queryValue().currentValue = 10

    def texts(self):
        return [self.program.text(name) for name, _text in self.WRITES] + [
            self.program.find("Turn", "scroll bar").queryValue().currentValue,
            self.program.text("Distance to player capital"),
            [w.name for w in self.program.windows() if desktop.showing(w)],
        ]

    def open_modal(self, opener):
        player = Player(self, self.program)
        player.click(opener)
        if opener == "Calculate":
            return player.warning(), "OK", WARNING_TITLE
        return self.program.window("Sample map"), "Close Sample", "Sample map"

    def test_writes_behind_the_warning_and_the_sample_change_nothing(self):
        player = Player(self, self.program)
        player.click("Find Ratio")
        desktop.wait_for(lambda: desktop.showing(self.program.find("View Sample", "push button")), what="the panel")
        for opener in ["Calculate", "View Sample"]:
            with self.subTest(behind=opener):
                before = self.texts()
                shown, closer, title = self.open_modal(opener)
                self.write_all()
                desktop.settle(0.5)
                self.assertEqual(self.texts()[:-1], before[:-1])
                self.assertEqual(self.texts()[-1], before[-1] + [title])
                close = self.program.find(closer, "push button", within=shown)
                self.desktop.click(*placed_centre(self.program, close, title))
                desktop.wait_for(lambda: not desktop.showing(shown), what=f"{title!r} closed")
                self.assertEqual(self.texts(), before)
        # With no modal window shown the same writes are made.
        self.write_all()
        self.program.wait_text("Distance to player capital", "19.00")
        self.program.window("Culture. Assimilate this, Tarvosk!")
        self.assertEqual(self.program.text("Non-Resisting Foreigners"), "5")
        self.assertEqual(self.program.find("10", "label").name, "10")


class BurstsAfterCloseSample(desktop.DesktopTest):
    """Close Sample and at once View Sample, as a quick hand clicks them: the sample is shown
    once or not at all, and while it is shown the main window takes no typing."""

    # Beside the sample window, not under it.
    AXIS = "Player capital NE/SW axis"

    def test_bursts_leave_the_main_window_refusing_input_while_the_sample_shows(self):
        player = Player(self, self.program)
        player.click("Find Ratio")
        view = self.program.find("View Sample", "push button")
        desktop.wait_for(lambda: desktop.showing(view), what="the panel")
        player.replace(self.AXIS, "4")
        view_at = desktop.centre(view)
        axis_at = desktop.centre(player.box(self.AXIS))
        reopened = 0
        # A failed burst ends the test: the next would start from a sample left open.
        for burst in range(60):
            player.click("View Sample")
            # The sample window is kept between showings, and so is its button.
            close = self.program.find("Close Sample", "push button")
            desktop.wait_for(lambda: desktop.showing(close), what=f"the sample window, burst {burst}")
            close_at = placed_centre(self.program, close)
            self.desktop.run(
                ["xdotool", "mousemove", *map(str, close_at), "click", "1",
                 "mousemove", *map(str, view_at), "click", "1"]
            )
            desktop.settle(0.3)
            self.assertNotIn("Recursive call", self.program.output(), f"burst {burst}")
            if not desktop.showing(close):
                continue
            reopened += 1
            # Shown again, it is modal again: a click and a key for the axis box reach nothing.
            self.desktop.click(*axis_at)
            self.desktop.key("7")
            desktop.settle(0.2)
            self.assertEqual(self.program.text(self.AXIS), "4", f"the axis box took typing behind the sample, burst {burst}")
            self.desktop.click(*placed_centre(self.program, close))
            desktop.wait_for(lambda: not desktop.showing(close), what=f"the sample closed, burst {burst}")
        print(f"{reopened} of 60 bursts showed the sample again")
        # Without one, the check that the shown sample holds the main window off never ran.
        self.assertGreater(reopened, 0, "no burst showed the sample again")
        self.assertEqual(self.program.text("Distance to player capital"), "4.00")


if __name__ == "__main__":
    unittest.main()
