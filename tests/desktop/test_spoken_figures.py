"""What Orca says of the figures while a blind player fills in the worked examples by keyboard: each
box's figure whole, the results as "Calculate" gives them, and the chance as the turn slider moves."""

import re
import shutil
import unittest

import desktop
import screen_reader
import worked_examples

# The worked examples heard, each with how "Calculate" is pressed.
EXAMPLES = [("A", "space"), ("E", "Return"), ("G", "click")]
# The keys that choose an option once Tab has reached its group, on the group's first option.
OPTION_KEYS = {
    "Yes": ("space",),
    "No": ("Right", "space"),
    "WLTKD": ("space",),
    "Normal": ("Down", "space"),
    "Rioting": ("Down", "Down", "space"),
}


def keyboard_entries(case):
    """A case's entries in tab order from the first box: Normal, Resister, the tile row, AICulture,
    YourCulture, Garrisons, dRatio."""
    entries, row = case["entries"], case["picks"]["AItile"]
    return (entries["Normal"], entries["Resister"], row, entries["AICulture"], entries["YourCulture"],
            entries["Garrisons"], entries["dRatio"])


def option_keys(case, group):
    return OPTION_KEYS[case["picks"][group]] if group in case["picks"] else ()

# A figure as Orca says it: digits, perhaps signed, perhaps with a decimal point.
_FIGURE = re.compile(r"^[-+]?\d")


def tokens(said):
    """The words Orca said, without the full stops it puts after each part."""
    return [word.rstrip(".,") for word in said.split()]


def figure_after(said, name):
    """The first figure Orca said after the last mention of name, or None."""
    at = said.rfind(name)
    if at < 0:
        return None
    return next((word for word in tokens(said[at + len(name):]) if _FIGURE.match(word)), None)


@unittest.skipUnless(screen_reader.available(), "Orca is not installed")
class SpokenFigures(screen_reader.HearingTest, desktop.DesktopTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # Under Orca, keys typed quickly with key repeat on came twice.
        if shutil.which("xset"):
            cls.desktop.run(["xset", "r", "off"])

    def setUp(self):
        super().setUp()
        self.program.wait_focus("Non-Resisting Foreigners", "text")
        self.orca.said_since_last(["Non-Resisting Foreigners"])

    def type(self, text):
        self.desktop.run(["xdotool", "type", "--delay", "40", "--", text])

    def said_after(self, keys, expected, what):
        if keys:
            self.desktop.key(*keys)
        return self.assertSays(expected, what)

    def assertSaysFigure(self, keys, name, figure, what):
        """Orca names the box and says its figure whole, and no other figure with it."""
        said = self.said_after(keys, [name], what)
        self.assertEqual(figure_after(said, name), figure, f"Orca at {what} said: {said!r}")
        others = [word for word in tokens(said) if _FIGURE.match(word) and word != figure]
        self.assertEqual(others, [], f"Orca at {what} said: {said!r}")

    def enter_by_keyboard(self, entries, culture, status):
        normal, resister, row, ai_culture, your_culture, garrisons, ratio = entries
        for text in (normal, resister):
            self.type(text)
            self.desktop.key("Tab")
        self.desktop.key("alt+Down")
        desktop.wait_for(lambda: desktop.showing(self.program.find(str(row), "list item")), what="the tile list")
        self.desktop.key("Home", *(["Down"] * row), "Return", "Tab")
        for text in (ai_culture, your_culture, garrisons, ratio):
            self.program.wait_focus(role="text")
            self.type(text)
            self.desktop.key("Tab")
        self.program.wait_focus("Find Ratio", "push button")
        self.desktop.key("Tab", *culture, "Tab", *status, "Tab")
        self.program.wait_focus("Calculate", "push button")
        self.orca.said_since_last()

    def test_worked_examples_are_heard_whole(self):
        for name, press in EXAMPLES:
            case = worked_examples.example(name)
            entries = keyboard_entries(case)
            percent, garrison = worked_examples.results(case)
            turn_2 = next(chance["nFlip"] for chance in case["cumulative"] if chance["turn"] == 2)
            with self.subTest(example=name):
                if name != "A":
                    self.program.quit()
                    self.program = self.desktop.start(self.locale)
                    self.program.wait_focus("Non-Resisting Foreigners", "text")
                    self.orca.said_since_last(["Non-Resisting Foreigners"])
                self.enter_by_keyboard(entries, option_keys(case, "CityCulture"), option_keys(case, "CityStatus"))

                announcement = f"Flip Risk Percentage {percent}, Required Garrison {garrison}"
                if press == "click":
                    self.program.click(self.program.find("Calculate", "push button"))
                    self.said_after((), [announcement], f"{name}: Calculate clicked")
                else:
                    self.said_after((press,), [announcement], f"{name}: Calculate by {press}")
                self.program.wait_text("Flip Risk Percentage", percent)

                self.said_after(("Tab",), ["Turn"], f"{name}: the slider")
                self.desktop.key("Right")
                self.program.find("2", "label")
                chance = self.program.text("Cumulative Flip Chance")
                self.assertEqual(chance, turn_2)
                self.said_after((), [f"Cumulative Flip Chance {chance} within 2 turns"], f"{name}: turn 2")

                self.said_after(("Tab",), ["Ratio Help"], f"{name}: Ratio Help")
                self.assertSaysFigure(("Tab",), "Flip Risk Percentage", percent, f"{name}: the percentage")
                self.assertSaysFigure(("KP_Enter",), "Flip Risk Percentage", percent, f"{name}: where am I")
                self.assertSaysFigure(("Tab",), "Required Garrison", garrison, f"{name}: the garrison")
                said = self.said_after(("Tab",), ["within 2 turns"], f"{name}: the cumulative box")
                self.assertEqual(figure_after(said, "Cumulative Flip Chance"), chance, said)
                self.said_after(("Tab",), ["Chart"], f"{name}: the chart button")
                self.assertSaysFigure(("Tab",), "Non-Resisting Foreigners", entries[0], f"{name}: an entry")

    def test_refusals_are_heard_with_the_figure_refused(self):
        self.type("2x")
        self.desktop.key("Return")
        warning = self.program.window("Tarvosk II: Quennith")
        self.said_after((), ["Please re-enter"], "the warning")
        self.desktop.key("Return")
        desktop.wait_for(lambda: not desktop.showing(warning), what="the warning closed")
        self.program.wait_focus("Non-Resisting Foreigners", "text")
        self.assertSaysFigure((), "Non-Resisting Foreigners", "2x", "the warning's OK")

        self.desktop.key("ctrl+a")
        self.enter_by_keyboard((*keyboard_entries(worked_examples.example("A"))[:6], "0"), (), ())
        said = self.said_after(("space",), ["Distance Ratio is not a usable number", "Distance Ratio"],
                               "Calculate with the ratio 0")
        self.program.wait_focus("Distance Ratio", "text")
        self.assertEqual(figure_after(said.replace("Distance Ratio is not", ""), "Distance Ratio"), "0", said)

    def test_turn_slider_is_its_own_percentage(self):
        """Orca figures a slider's percentage as value / (maximum - minimum): with the turns told
        from 1 it said "101 percent" at turn 100. Orca 48 says it on arrival, 43 at where am I."""
        for _ in range(20):
            node = self.program.focused()
            if node is not None and desktop.role_of(node) == "scroll bar":
                break
            self.desktop.key("Tab")
            desktop.settle(0.05)
        self.program.wait_focus("Turn", "scroll bar")
        for key, turns in [("End", 100), ("Home", 1), ("Right", 2)]:
            with self.subTest(turn=turns):
                self.desktop.key(key)
                self.program.find(str(turns), "label")
                self.orca.said_since_last()
                said = self.said_after(("KP_Enter",), [f"{turns} percent"], f"where am I at turn {turns}")
                self.assertNotIn(f"{turns + 1} percent", said)
                self.assertIn(str(turns), tokens(said), said)


if __name__ == "__main__":
    unittest.main()
