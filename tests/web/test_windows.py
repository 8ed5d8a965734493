"""The windows beside the main one: ratio help, the modal sample, the banner and the chart."""

import unittest

from selenium.common.exceptions import ElementClickInterceptedException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page import PageTest, example


class Windows(PageTest):
    def test_ratio_help_is_one_window_beside_the_main_one(self):
        for close in ("Form2Command1", Keys.ESCAPE):
            with self.subTest(close=repr(close)):
                self.click("Command1")
                self.click("Command1")
                self.assertTrue(self.dialog_open("Form2"))
                self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "dialog[open]")), 1)
                self.assertEqual(self.focused(), "Form2Command1")
                help_window = self.find("Form2").rect
                main = self.find("cFlip").rect
                self.assertGreaterEqual(help_window["x"], main["x"] + main["width"])
                self.assertIn("64 tiles seperate Moscow from Thebes.", self.text("Form2"))
                self.assertEqual(self.ax("#Form2")["name"], "Distance Ratio Help")
                # The main window goes on working beside it.
                self.replace("Normal", "5")
                self.assertEqual(self.text("Normal"), "5")
                self.find("Form2Command1").click() if close == "Form2Command1" else (
                    self.find("Form2Command1").send_keys(close))
                self.assertFalse(self.dialog_open("Form2"))

    def test_the_sample_is_modal_and_gives_the_focus_back(self):
        self.click("cmdDistance")
        self.replace("tbxnwseAI", "3")
        for close in ("sampleFormCommand1", Keys.ESCAPE):
            with self.subTest(close=repr(close)):
                self.click("Command3")
                self.assertTrue(self.dialog_open("sampleForm"))
                self.assertEqual(self.focused(), "sampleFormCommand1")
                self.assertEqual(self.ax("#sampleForm")["name"], "Sample map")
                self.assertIn("Distance Ratio: 0.26",
                              self.ax("#sampleForm img")["name"])
                # Nothing behind it takes a click or a key.
                with self.assertRaises(ElementClickInterceptedException):
                    self.find("CancelIt").click()
                self.keys(Keys.TAB)
                self.assertEqual(self.driver.execute_script(
                    "return document.activeElement.closest('#cFlip')"), None)
                if close == Keys.ESCAPE:
                    self.keys(close)
                else:
                    self.click(close)
                self.assertFalse(self.dialog_open("sampleForm"))
                self.assertEqual(self.focused(), "Command3")
                self.assertEqual(self.text("tbxDistanceAI"), "3.00")

    def click_hidden_box(self):
        # Where the box lies: below "Calculate", left of "Required Garrison".
        calculate = self.find("CalcStat")
        ActionChains(self.driver).move_to_element_with_offset(
            calculate, 0, calculate.size["height"]).click().perform()

    def test_the_banner_opens_on_the_name_word_alone(self):
        # (typed into the hidden box, whether the banner opens)
        cases = [("Tarvos", False), ("Tarvosk", True), ("tarvosk", False), (" Tarvosk", False),
                 ("Tarvosk ", True)]
        for typed, opens in cases:
            with self.subTest(typed=typed):
                self.setUp()
                self.click_hidden_box()
                self.assertEqual(self.focused(), "Text8")
                self.keys(typed)
                self.assertEqual(self.dialog_open("Form3"), opens)
                # The keys typed after it stay in the box.
                self.assertEqual(self.focused(), "Text8")
                self.assertEqual(self.text("Text8"), typed)
        self.keys(Keys.BACKSPACE, " ")
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "#Form3[open]")), 1)
        self.wait_announced("Culture. Assimilate this, Tarvosk!")
        self.assertEqual(self.ax("#Form3")["name"], "Culture. Assimilate this, Tarvosk!")

    def test_tab_never_reaches_the_hidden_box(self):
        self.click("cmdDistance")
        self.click("Normal")
        seen = set()
        for _ in range(40):
            self.keys(Keys.TAB)
            seen.add(self.focused())
        self.assertNotIn("Text8", seen)
        self.assertIn("Command3", seen)

    def test_the_chart_lists_every_turn_for_each_garrison(self):
        self.assertFalse(self.find("cmdChart").is_enabled())
        self.enter_city(example("A"))
        self.click("CalcStat")
        self.slide_to(10)
        self.click("cmdChart")
        self.assertTrue(self.dialog_open("chartForm"))
        table = self.find("grdChance")
        headers = [cell.text for cell in table.find_elements(By.CSS_SELECTOR, "thead th")]
        self.assertEqual(headers, ["Turn"] + [f"{units} units" for units in range(2, 8)])
        self.assertEqual(len(table.find_elements(By.CSS_SELECTOR, "tbody tr")), 100)
        cumulative = {step["turn"]: step["nFlip"] for step in example("A")["cumulative"]}
        for turn, expected in cumulative.items():
            row = table.find_element(By.CSS_SELECTOR, f"tbody tr:nth-child({turn})")
            self.assertEqual(row.find_element(By.TAG_NAME, "th").get_property("textContent"),
                             str(turn))
            # The slider's figure to at most four decimals.
            self.assertEqual(row.find_element(By.TAG_NAME, "td").get_property("textContent"),
                             f"{float(expected):.4f}".rstrip("0").rstrip("."))
        marked = table.find_element(By.CSS_SELECTOR, "tbody tr.marked th")
        self.assertEqual(marked.get_property("textContent"), "10")
        # Screen readers meet a grid with a caption, column headers and row headers.
        self.assertEqual(self.ax("#grdChance")["role"], "grid")
        self.assertEqual(self.ax("#grdChance")["name"], "Flip chance by turn")
        self.assertEqual(self.ax("#grdChance thead th:nth-child(2)")["role"], "columnheader")
        self.assertEqual(self.ax("#grdChance tbody th")["role"], "rowheader")
        # From the window's close button the keys reach the grid, at the slider's turn.
        self.click("cmdChart")
        self.keys(Keys.TAB)
        self.assertEqual(self.driver.execute_script(
            "return document.activeElement.closest('tr').cells[0].textContent"), "10")
        self.assertIn("2 units: the chance passes 50% at turn 31",
                      self.ax("#picChart")["description"])

    def in_front(self, name):
        """Whether the element is what a click on its middle reaches."""
        return self.driver.execute_script(
            "const box = arguments[0].getBoundingClientRect();"
            "const hit = document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2);"
            "return arguments[0].contains(hit)", self.find(name))

    def test_the_window_shown_or_used_last_is_in_front(self):
        self.enter_city(example("A"))
        self.click("CalcStat")
        self.click("cmdChart")
        self.click("Command1")
        self.assertEqual(self.focused(), "Form2Command1")
        self.assertTrue(self.in_front("Form2Command1"))
        # A click into the chart where the help leaves it in view brings the chart in front.
        self.find("grdChance").find_element(By.CSS_SELECTOR, "tbody tr:nth-child(8) td").click()
        self.assertFalse(self.in_front("Form2Command1"))
        # "Ratio Help" again brings the help back in front of it.
        self.click("Command1")
        self.assertTrue(self.in_front("Form2Command1"))
        self.click("Form2Command1")
        self.assertFalse(self.dialog_open("Form2"))

if __name__ == "__main__":
    unittest.main()
