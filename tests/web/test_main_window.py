"""The main window's check, warnings, results and slider, as a player meets them."""

import unittest

from selenium.webdriver.common.keys import Keys

from page import PageTest, example

PREFIX = {
    "Normal": "Please re-enter the number of non-resisting foreign citizens, ",
    "Resister": "Please re-enter the number of resisting foreign citizens, ",
    "AICulture": "Please re-enter the total culture of the AI civ, ",
    "YourCulture": "Please re-enter your total culture, ",
    "Garrisons": "Please re-enter the number of garrisoned units, ",
}
TAIL = " is not recognised as an integer."
BETWEEN_0_AND_100 = "you must enter an integer between 0 and 100."
CULTURE = "you must enter an integer greater than 0 and not greater than 500000."

# (entries typed over worked example A's, the warning)
WARNINGS = [
    ({"Normal": ""}, PREFIX["Normal"] + '""' + TAIL),
    ({"Normal": "x", "Resister": "y"}, PREFIX["Normal"] + '"x"' + TAIL),
    ({"Normal": "3000000000"}, PREFIX["Normal"] + '"3000000000"' + TAIL),
    ({"Normal": "101"}, PREFIX["Normal"] + BETWEEN_0_AND_100),
    ({"Resister": "-1"}, PREFIX["Resister"] + BETWEEN_0_AND_100),
    ({"AICulture": "0"}, PREFIX["AICulture"] + CULTURE),
    ({"YourCulture": "500001"}, PREFIX["YourCulture"] + CULTURE),
    ({"Garrisons": "1001"}, PREFIX["Garrisons"] + "you must enter an integer between 0 and 1000."),
    ({"Garrisons": " 7 "}, None),
]


class MainWindow(PageTest):
    def calculate_example_a(self):
        self.enter_city(example("A"))
        self.click("CalcStat")
        self.wait_text("PercentBox", "2.2115")

    def results(self):
        return [self.text(name) for name in ("PercentBox", "TroopBox", "nFlip")]

    def test_the_first_bad_entry_is_warned_of_and_nothing_changes(self):
        for entries, warning in WARNINGS:
            with self.subTest(entries=entries):
                self.setUp()
                self.calculate_example_a()
                self.slide_to(2)
                before = self.results()
                for name, text in entries.items():
                    self.replace(name, text)
                self.click("CalcStat")
                if warning is None:
                    self.assertFalse(self.dialog_open("WarningBox"))
                    continue
                self.assertTrue(self.dialog_open("WarningBox"))
                box = self.ax("#WarningBox")
                self.assertEqual((box["role"], box["name"], box["description"]),
                                 ("alertdialog", "Tarvosk II: Quennith", warning))
                self.assertEqual(self.focused(), "WarningBoxOK")
                self.click("WarningBoxOK")
                self.assertFalse(self.dialog_open("WarningBox"))
                self.assertEqual(self.focused(), "CalcStat")
                self.assertEqual(self.results(), before)

    def test_return_in_a_box_warns_and_the_focus_comes_back_to_the_box(self):
        for close in (Keys.ENTER, Keys.ESCAPE, Keys.SPACE):
            with self.subTest(close=repr(close)):
                self.setUp()
                self.replace("Normal", "3")
                self.replace("Resister", "many")
                self.keys(Keys.ENTER)
                self.assertTrue(self.dialog_open("WarningBox"))
                # Behind the warning the window takes no key.
                self.keys(Keys.TAB, Keys.TAB)
                self.assertIn(self.focused(), ("WarningBoxOK", None, ""))
                self.keys(close)
                self.assertFalse(self.dialog_open("WarningBox"))
                self.wait_focus("Resister")
                self.assertEqual(self.text("Resister"), "many")

    def test_return_presses_the_focused_button_and_runs_calculate_elsewhere(self):
        self.find("cmdDistance").send_keys(Keys.ENTER)
        self.assertFalse(self.dialog_open("WarningBox"))
        self.assertEqual(self.focused(), "tbxnwseAI")
        for name in ("tbxnwseAI", "CityStatus_0", "ScrollValue", "AItile"):
            with self.subTest(focus=name):
                self.find(name).send_keys(Keys.ENTER)
                self.assertTrue(self.dialog_open("WarningBox"))
                self.keys(Keys.ESCAPE)
                self.assertEqual(self.focused(), name)

    def test_a_ratio_that_cannot_be_used_selects_the_ratio_and_says_so(self):
        for ratio in ("0", "", "5e11"):
            with self.subTest(ratio=ratio):
                self.setUp()
                self.enter_city(example("A"))
                self.replace("dRatio", ratio)
                self.click("CalcStat")
                self.assertFalse(self.dialog_open("WarningBox"))
                self.assertEqual(self.focused(), "dRatio")
                self.assertEqual(self.results(), ["", "", ""])
                self.wait_announced("Distance Ratio is not a usable number")

    def test_results_are_announced_and_the_slider_follows_the_turns(self):
        # The slider's first turn, which it stands at from the start.
        self.assertEqual(self.text("TurnNum"), "1")
        self.calculate_example_a()
        self.wait_announced("Flip Risk Percentage 2.2115, Required Garrison 13.5")
        self.assertEqual(self.ax("#announcer")["role"], "status")
        self.slide_to(2)
        self.assertEqual((self.text("TurnNum"), self.text("nFlip")), ("2", "4.3740926775"))
        self.wait_announced("Cumulative Flip Chance 4.3740926775 within 2 turns")
        self.assertEqual(self.ax("#nFlip")["description"], "within 2 turns")
        # A new calculation shows the chance for the turn the slider stands at.
        self.click("CalcStat")
        self.assertEqual((self.text("TurnNum"), self.text("nFlip")), ("2", "4.3740926775"))

    def test_the_results_are_the_programs_alone(self):
        self.calculate_example_a()
        for name in ("PercentBox", "TroopBox", "nFlip"):
            self.find(name).send_keys("9")
            self.assertEqual(self.find(name).get_property("readOnly"), True)
        self.assertEqual(self.results(), ["2.2115", "13.5", "2.2115"])

    def test_the_tiles_count_as_0_until_a_row_is_picked(self):
        # The list's caption is no row to pick; typing a row's digits picks that row.
        case = example("A")
        self.enter_city(dict(case, picks={}))
        self.click("CalcStat")
        tiles_none = self.text("PercentBox")
        self.pick_tiles(0)
        self.click("CalcStat")
        self.assertEqual(self.text("PercentBox"), tiles_none)
        self.find("AItile").send_keys("4")
        self.click("CalcStat")
        self.assertEqual(self.text("PercentBox"), case["results"]["PercentBox"])
        self.find("AItile").send_keys(Keys.HOME)
        self.assertEqual(self.find("AItile").get_property("selectedIndex"), 1)


class KeypadInGerman(PageTest):
    languages = "de-DE,de"

    def test_the_keypad_decimal_key_types_the_comma(self):
        # The keypad's key, and the Arabic decimal separator that Arabic layouts put there.
        for key in (Keys.DECIMAL, "\u066B"):
            with self.subTest(key=repr(key)):
                self.replace("dRatio", "0")
                self.keys(key, "26")
                self.assertEqual(self.text("dRatio"), "0,26")
        # The point and comma keys of the main keyboard type what they show.
        self.replace("Normal", "1.5")
        self.assertEqual(self.text("Normal"), "1.5")
        self.click("PercentBox")
        self.keys(Keys.DECIMAL)
        self.assertEqual(self.text("PercentBox"), "")


if __name__ == "__main__":
    unittest.main()
