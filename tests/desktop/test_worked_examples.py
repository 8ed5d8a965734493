"""The worked examples, typed and clicked on a real desktop, with a point and with a decimal comma."""

import unittest

import desktop
from player import Player

# Normal, Garrisons, Resister; picked row; AICulture, YourCulture; options; dRatio;
# PercentBox (also nFlip) and TroopBox, with a point as the decimal separator.
CASES = [
    ("A", ("3", "2", "1"), 4, ("1200", "800"), ("No", "Normal"), "0.26", "2.2115", "13.5"),
    ("B", ("5", "1", "2"), 2, ("3000", "2000"), ("Yes", "WLTKD"), "1.5", "0.5167", "16.5"),
    ("C", ("2", "40", "3"), 6, ("900", "1000"), ("No", "Rioting"), "0.5", "-1.48", "25.2"),
    ("D", ("0", "0", "0"), 1, ("1", "32"), ("No", "Normal"), "1", "0.0016", "0.0312"),
    ("E", ("10", "0", "10"), 12, ("100000", "1000"), ("Yes", "Rioting"), "0.25", "3360", "16800"),
    ("F", ("4", "1", "2"), 3, ("1500", "1000"), ("No", "Normal"), "0.0123456789", "62.7749", "16.5"),
    ("G", ("0", "0", "0"), 0, ("1", "1"), (), "1", "0", "0"),
]

# The panel's worked example: box, count, then AI distance, player distance, ratio box, dRatio,
# and whether "Use Ratio" is enabled.
PANEL_STEPS = [
    ("AI capital NE/SW axis", "4", "4.00", "0", "n/a", "", False),
    ("AI capital NW/SE axis", "3", "5.00", "0", "n/a", "", False),
    ("Player capital NE/SW axis", "2", "5.00", "2.00", "2.50", "2.50", True),
    ("Player capital NW/SE axis", "1", "5.00", "2.24", "2.24", "2.24", True),
    ("Player capital NW/SE axis", "19", "5.00", "19.10", "0.26", "0.26", True),
]


class WorkedExamples(desktop.DesktopTest):
    separator = "."

    def shown(self, text):
        return text.replace(".", self.separator)

    def test_each_case_gives_its_texts(self):
        for name, (normal, garrisons, resister), row, (ai, yours), options, ratio, percent, troops in CASES:
            with self.subTest(case=name):
                if name != "A":
                    self.program.quit()
                    self.program = self.desktop.start(self.locale)
                player = Player(self, self.program)
                player.enter_city(normal, garrisons, resister, row, ai, yours, self.shown(ratio), options)
                player.click("Calculate")
                player.wait_results(self.shown(percent), self.shown(troops))

    def test_panel_gives_distances_and_passes_its_ratio_on(self):
        player = Player(self, self.program)
        player.click("Find Ratio")
        use_ratio = self.program.find("Use Ratio", "push button")
        for box, count, ai_distance, player_distance, ratio, passed, usable in PANEL_STEPS:
            with self.subTest(box=box, count=count):
                player.replace(box, count)
                self.program.wait_text("Distance to player capital", self.shown(player_distance))
                self.assertEqual(self.program.text("Distance to AI capital"), self.shown(ai_distance))
                self.assertEqual(self.program.text("Panel distance ratio"), self.shown(ratio))
                self.assertEqual(self.program.text("Distance Ratio"), self.shown(passed))
                self.assertEqual(desktop.enabled(use_ratio), usable)
        # The passed ratio is the one the calculation uses: worked example A with it.
        player.enter_city("3", "2", "1", 4, "1200", "800", self.shown("0.26"))
        player.click("Calculate")
        player.wait_results(self.shown("2.2115"), self.shown("13.5"))


class WorkedExamplesWithDecimalComma(WorkedExamples):
    locale = "de_DE.UTF-8"
    separator = ","


if __name__ == "__main__":
    unittest.main()
