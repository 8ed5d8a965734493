"""The worked examples typed into the page as a player types them, in English and in German."""

import unittest

from page import WORKED, PageTest, example


class WorkedExamples(PageTest):
    decimal = "."

    def localised(self, text):
        return text.replace(".", self.decimal)

    def test_every_worked_example_gives_its_results_and_cumulative_chances(self):
        for case in WORKED["cases"]:
            with self.subTest(case=case["name"]):
                self.setUp()
                self.enter_city(case, self.decimal)
                self.click("CalcStat")
                for box, expected in case["results"].items():
                    self.assertEqual(self.text(box), self.localised(expected), box)
                self.assertFalse(self.dialog_open("WarningBox"))
                for step in case["cumulative"]:
                    # The slider counts from 1: turn 1 is shown once the slider has moved away.
                    self.slide_to(step["turn"] % 100 + 1)
                    self.slide_to(step["turn"])
                    self.assertEqual(self.text("TurnNum"), str(step["turn"]))
                    self.assertEqual(self.text("nFlip"), self.localised(step["nFlip"]))

    def test_the_panel_passes_its_ratio_on_as_it_forms(self):
        self.click("cmdDistance")
        for step in WORKED["panel"]["steps"]:
            self.replace(step["box"], step["text"])
            for box in ("tbxDistanceAI", "tbxdistance", "tbxDistanceRatio", "dRatio"):
                self.assertEqual(self.text(box), self.localised(step[box]), (step["box"], box))
            self.assertEqual(self.find("cmdOK").is_enabled(), step["cmdOK"], step["box"])
        # The ratio formed in the panel is the one the example calculates with.
        case = example(WORKED["panel"]["example"])
        self.click("CancelIt")
        entries = {name: text for name, text in case["entries"].items() if name != "dRatio"}
        self.enter_city(dict(case, entries=entries), self.decimal)
        self.click("CalcStat")
        self.assertEqual(self.text("PercentBox"), self.localised(case["results"]["PercentBox"]))


class WorkedExamplesInGerman(WorkedExamples):
    languages = "de-DE,de"
    decimal = ","

    def test_german_shows_the_decimal_comma(self):
        self.enter_city(example("A"), ",")
        self.click("CalcStat")
        self.assertEqual(self.text("PercentBox"), "2,2115")
        self.assertEqual(self.text("TroopBox"), "13,5")


if __name__ == "__main__":
    unittest.main()
