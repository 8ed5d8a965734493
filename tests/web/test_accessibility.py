"""What a screen reader meets: each control's role, name and group from Chromium's
accessibility tree, and the Tab order of the desktop window."""

import unittest

from selenium.webdriver.common.keys import Keys

from page import PageTest, example

# (control, role, name, description)
CONTROLS = [
    ("Normal", "textbox", "Non-Resisting Foreigners", ""),
    ("Resister", "textbox", "Resisting Foreigners", ""),
    ("AItile", "combobox", "City tiles under AI control", ""),
    ("AICulture", "textbox", "Total AI Culture", ""),
    ("YourCulture", "textbox", "Your Total Culture", ""),
    ("Garrisons", "textbox", "Garrisoned Units", ""),
    ("dRatio", "textbox", "Distance Ratio", ""),
    ("cmdDistance", "button", "Find Ratio", ""),
    ("Frame5", "group", "Enemy city had more culture?", ""),
    ("CityCulture_0", "radio", "Yes", "Enemy city had more culture?"),
    ("CityCulture_1", "radio", "No", "Enemy city had more culture?"),
    ("CityStatus_0", "radio", "WLTKD", "City Status"),
    ("CityStatus_2", "radio", "Rioting", "City Status"),
    ("Command1", "button", "Ratio Help", ""),
    ("CalcStat", "button", "Calculate", ""),
    ("PercentBox", "textbox", "Flip Risk Percentage", ""),
    ("TroopBox", "textbox", "Required Garrison", ""),
    ("Frame2", "group", "Cumulative Flip Chance", ""),
    ("nFlip", "textbox", "Cumulative Flip Chance", ""),
    ("cmdChart", "button", "Chart of the flip chance by turn", ""),
    ("ScrollValue", "slider", "Turn", ""),
    ("ratioForm", "group", "Distance ratio", ""),
    ("tbxnwseAI", "textbox", "AI capital NW/SE axis", "Distance to AI Capital"),
    ("tbxneswAI", "textbox", "AI capital NE/SW axis", "Distance to AI Capital"),
    ("tbxDistanceAI", "textbox", "Distance to AI capital", "Distance to AI Capital"),
    ("tbxnwse", "textbox", "Player capital NW/SE axis", "Distance to Player Capital"),
    ("tbxnesw", "textbox", "Player capital NE/SW axis", "Distance to Player Capital"),
    ("tbxdistance", "textbox", "Distance to player capital", "Distance to Player Capital"),
    ("tbxDistanceRatio", "textbox", "Panel distance ratio", ""),
    ("cmdOK", "button", "Use Ratio", ""),
    ("CancelIt", "button", "Done", ""),
    ("Command3", "button", "View Sample", ""),
    ("Text8", "textbox", "Hidden box", ""),
]

# The desktop window's Tab order with the panel shown, after worked example A (its picks "No"
# and "Normal" are their groups' stops) and a formed ratio.
TAB_ORDER = ["Normal", "Resister", "AItile", "AICulture", "YourCulture", "Garrisons", "dRatio",
             "cmdDistance", "CityCulture_1", "CityStatus_1", "CalcStat", "ScrollValue",
             "Command1", "PercentBox", "TroopBox", "nFlip", "cmdChart", "tbxnwseAI", "tbxneswAI",
             "tbxnwse", "tbxnesw", "tbxDistanceAI", "tbxdistance", "cmdOK", "CancelIt",
             "Command3"]


class Accessibility(PageTest):
    def test_each_control_has_its_role_name_and_group(self):
        for name, role, accessible_name, description in CONTROLS:
            with self.subTest(control=name):
                node = self.ax(f"#{name}")
                self.assertEqual((node["role"], node["name"], node["description"]),
                                 (role, accessible_name, description))

    def test_every_control_that_takes_the_focus_has_a_name(self):
        self.click("cmdDistance")
        unnamed = []
        for node in self.full_ax_tree():
            properties = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
            if properties.get("focusable") and not node.get("name", {}).get("value"):
                unnamed.append(node.get("role", {}).get("value"))
        self.assertEqual(unnamed, [])

    def test_tab_walks_the_window_in_the_desktop_order(self):
        self.enter_city(example("A"))
        self.click("CalcStat")
        self.click("cmdDistance")
        self.replace("tbxneswAI", "4")
        self.replace("tbxnesw", "2")
        self.click("Normal")
        walked = ["Normal"]
        for _ in TAB_ORDER[1:]:
            self.keys(Keys.TAB)
            walked.append(self.focused())
        self.assertEqual(walked, TAB_ORDER)
        # Shift+Tab walks it back.
        for expected in reversed(TAB_ORDER[:-1]):
            self.chord(Keys.SHIFT, Keys.TAB)
            self.assertEqual(self.focused(), expected)

    def test_an_option_group_is_one_stop_whose_arrows_choose(self):
        # The picked option is the group's stop; the arrows move the pick within the group.
        self.choose("CityStatus", "Rioting")
        self.click("cmdDistance")
        self.click("CityCulture_0")
        self.keys(Keys.TAB)
        self.assertEqual(self.focused(), "CityStatus_2")
        self.keys(Keys.UP)
        self.assertEqual(self.focused(), "CityStatus_1")
        self.assertTrue(self.find("CityStatus_1").is_selected())
        self.keys(Keys.TAB)
        self.assertEqual(self.focused(), "CalcStat")


if __name__ == "__main__":
    unittest.main()
