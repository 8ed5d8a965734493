"""The distance panel: shown and hidden by its buttons, "n/a" for what it cannot use."""

import unittest

from selenium.webdriver.common.keys import Keys

from page import WORKED, PageTest


class Panel(PageTest):
    def form_example_ratio(self):
        self.click("cmdDistance")
        for step in WORKED["panel"]["steps"]:
            self.replace(step["box"], step["text"])
        self.wait_text("dRatio", "0.26")

    def panel_texts(self):
        return {name: self.text(name) for name in ("tbxDistanceAI", "tbxdistance",
                                                   "tbxDistanceRatio", "dRatio")}

    def test_find_ratio_shows_the_panel_and_done_hides_it(self):
        short = self.find("cFlip").size["height"]
        self.assertTrue(self.find("ratioForm").get_property("disabled"))
        self.click("cmdDistance")
        self.assertEqual(self.focused(), "tbxnwseAI")
        self.assertGreater(self.find("cFlip").size["height"], short)
        self.assertTrue(self.find("Command3").is_displayed())
        self.form_example_ratio()
        shown = self.panel_texts()
        self.click("CancelIt")
        self.assertEqual(self.focused(), "cmdDistance")
        self.assertEqual(self.find("cFlip").size["height"], short)
        self.assertTrue(self.find("ratioForm").get_property("disabled"))
        # Hidden, the panel is no Tab stop: after the window's last stop the focus leaves it.
        self.find("nFlip").click()
        self.keys(Keys.TAB)
        self.assertNotIn(self.focused(), ("tbxnwseAI", "tbxneswAI"))
        self.click("cmdDistance")
        self.assertEqual(self.panel_texts(), shown)
        self.assertTrue(self.find("cmdOK").is_enabled())

    def test_counts_it_cannot_use_show_na_and_keep_the_ratio(self):
        # (box, text, the side's distance box, its text, Use Ratio enabled); a long count is
        # typed through shorter ones that pass, which form ratios of their own on the way.
        cases = [
            ("tbxnesw", "", "tbxdistance", "n/a", False),
            ("tbxnwseAI", "abc", "tbxDistanceAI", "n/a", False),
            ("tbxnesw", "-2", "tbxdistance", "19.10", True),
            ("tbxnesw", "3000000000", "tbxdistance", "n/a", False),
            ("tbxneswAI", "46341", "tbxDistanceAI", "n/a", False),
        ]
        for box, text, distance, shown, enabled in cases:
            with self.subTest(box=box, text=text):
                self.setUp()
                self.form_example_ratio()
                self.replace(box, text[:-1])
                ratio = self.panel_texts()
                self.keys(text[-1:] or Keys.DELETE)
                self.assertEqual(self.text(distance), shown)
                self.assertEqual(self.find("cmdOK").is_enabled(), enabled)
                if not enabled:
                    self.assertEqual(self.text("tbxDistanceRatio"), ratio["tbxDistanceRatio"])
                    self.assertEqual(self.text("dRatio"), ratio["dRatio"])

    def test_a_player_distance_of_zero_shows_na_and_passes_nothing_on(self):
        self.form_example_ratio()
        self.replace("tbxnesw", "0")
        self.replace("tbxnwse", "0")
        self.assertEqual(self.text("tbxdistance"), "0.00")
        self.assertEqual(self.text("tbxDistanceRatio"), "n/a")
        self.assertEqual(self.text("dRatio"), "0.26")
        self.click("cmdOK")
        self.assertEqual(self.text("dRatio"), "0.26")


if __name__ == "__main__":
    unittest.main()
