"""The chart window as a person uses it: where its figures come from, its grid walked with the
keys beside the slider, and copied into a spreadsheet."""

import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page import PageTest, example, wait_for

OUTDATED = "The last calculation failed: these figures are from the one before it."
# What the worked example's calculation is, in words.
CALCULATION_A = ("Calculated for 2 units with 3 non-resisting and 1 resisting foreigners, 4 city "
                 "tiles under AI control, total culture 1200 (AI) and 800 (yours), enemy city had "
                 "more culture: No, city status Normal, distance ratio 0.26: flip risk 2.2115% a "
                 "turn.")


class ChartTest(PageTest):
    def open_chart(self, case, decimal="."):
        self.enter_city(example(case), decimal)
        self.click("CalcStat")
        self.click("cmdChart")
        self.assertTrue(self.dialog_open("chartForm"))

    def shift(self, key, times=1):
        chain = ActionChains(self.driver).key_down(Keys.SHIFT)
        for _ in range(times):
            chain.send_keys(key)
        chain.key_up(Keys.SHIFT).perform()

    def current_turn(self):
        """The turn of the grid's focused cell, as its row header says it."""
        return self.driver.execute_script(
            "const cell = document.activeElement.closest('#grdChance td');"
            "return cell && cell.parentElement.cells[0].textContent")

    def marked_turn(self):
        """The turn that the chart's mark stands at, read from where it is drawn between the
        plot's left edge (turn 1) and right edge (turn 100)."""
        return self.driver.execute_script(
            "const grid = document.querySelector('#picChart line.grid');"
            "const mark = document.querySelector('#picChart line.turn-mark');"
            "const [left, right] = [+grid.getAttribute('x1'), +grid.getAttribute('x2')];"
            "return Math.round(1 + 99 * (mark.getAttribute('x1') - left) / (right - left))")

    def selected(self):
        """The selected cells as (turn, garrison) pairs."""
        return self.driver.execute_script(
            "const grid = document.getElementById('grdChance');"
            "return [...grid.querySelectorAll('td[aria-selected=true]')].map((cell) =>"
            "  [cell.parentElement.cells[0].textContent,"
            "   grid.tHead.rows[0].cells[cell.cellIndex].textContent])")

    def clipboard(self):
        origin = self.driver.execute_script("return location.origin")
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"],
            **({"origin": origin} if origin.startswith("http") else {})})
        return self.driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], (e) => arguments[0]('' + e))")


class Chart(ChartTest):
    def test_the_caption_says_which_calculation_the_figures_come_from(self):
        # (what makes the next calculation fail, and what puts it right again)
        def entry_warning():
            self.replace("Normal", "x")
            self.click("CalcStat")
            self.click("WarningBoxOK")
            return "Normal", "3"

        def refused_ratio():
            self.replace("dRatio", "-1")
            self.click("CalcStat")
            return "dRatio", "0.26"

        for fail in (entry_warning, refused_ratio):
            with self.subTest(fail=fail.__name__):
                self.setUp()
                self.open_chart("A")
                self.assertEqual(self.text("lblCalculation"), CALCULATION_A)
                self.assertTrue(self.ax("#chartForm")["description"].startswith(CALCULATION_A))
                name, right = fail()
                self.wait_text("lblCalculation", f"{OUTDATED} {CALCULATION_A}")
                description = self.ax("#chartForm")["description"]
                self.assertTrue(description.startswith(f"{OUTDATED} {CALCULATION_A} 2 units:"),
                                description)
                # The figures stay those of the calculation before.
                self.assertEqual(
                    self.find("grdChance").find_element(By.CSS_SELECTOR, "tbody td").text,
                    "2.2115")
                self.replace(name, right)
                self.click("CalcStat")
                self.wait_text("lblCalculation", CALCULATION_A)

    def test_the_mark_follows_the_grid_and_the_grid_follows_the_slider(self):
        self.open_chart("A")
        self.slide_to(10)
        self.click("cmdChart")
        self.keys(Keys.TAB)
        self.assertEqual(self.current_turn(), "10")
        # The first figure, selected when the chart opened, is still.
        self.assertEqual(self.selected(), [["1", "2 units"]])
        self.keys(Keys.UP, Keys.DOWN)
        self.assertEqual(self.selected(), [["10", "2 units"]])
        # Walking the grid moves the mark; a selection grows with Shift.
        self.keys(Keys.DOWN, Keys.DOWN)
        self.shift(Keys.DOWN)
        self.shift(Keys.RIGHT)
        self.assertEqual(self.current_turn(), "13")
        self.assertEqual(self.marked_turn(), 13)
        self.assertEqual(self.driver.execute_script(
            "return document.querySelector('#grdChance tr.marked th').textContent"), "13")
        selection = [["12", "2 units"], ["12", "3 units"], ["13", "2 units"], ["13", "3 units"]]
        self.assertEqual(self.selected(), selection)
        self.assertEqual(self.ax("#grdChance tbody tr:nth-child(13) td:nth-of-type(2)")["role"],
                         "gridcell")
        # Page Down and Ctrl+End go by pages and to the last figure.
        self.keys(Keys.PAGE_DOWN)
        self.assertEqual(self.marked_turn(), 23)
        self.chord(Keys.CONTROL, Keys.END)
        self.assertEqual(self.current_turn(), "100")
        self.chord(Keys.CONTROL, Keys.HOME)
        self.assertEqual(self.current_turn(), "1")
        # A click picks a cell, a Shift-click reaches to it.
        self.find("grdChance").find_element(By.CSS_SELECTOR, "tbody tr:nth-child(3) td").click()
        self.assertEqual(self.selected(), [["3", "2 units"]])
        self.assertEqual(self.marked_turn(), 3)
        self.shift(Keys.DOWN)
        # The slider moves the grid's current row and the mark, and the selection stays.
        self.slide_to(40)
        self.assertEqual(self.marked_turn(), 40)
        self.assertEqual(self.driver.execute_script(
            "return document.querySelector('#grdChance td[tabindex=\"0\"]')"
            ".parentElement.cells[0].textContent"), "40")
        self.assertEqual(self.selected(), [["3", "2 units"], ["4", "2 units"]])
        scroller = self.find("grdChance").find_element(By.XPATH, "..")
        row = self.find("grdChance").find_element(By.CSS_SELECTOR, "tbody tr.marked")
        self.assertTrue(self.driver.execute_script(
            "const [view, row] = [arguments[0].getBoundingClientRect(),"
            " arguments[1].getBoundingClientRect()];"
            "return row.top >= view.top && row.bottom <= view.bottom", scroller, row),
            "the slider's row in view")

    def test_every_column_is_in_view_at_the_first_size(self):
        # (worked example, longest figure it lists)
        for case, longest in (("A", "100"), ("E", "-1.1295E+08")):
            with self.subTest(case=case):
                self.setUp()
                self.open_chart(case)
                self.assertIn(longest, self.text("grdChance"))
                scroller = self.find("grdChance").find_element(By.XPATH, "..")
                self.assertLessEqual(scroller.get_property("scrollWidth"),
                                     scroller.get_property("clientWidth"))
                chart = self.find("chartForm").rect
                self.assertLessEqual(chart["x"] + chart["width"],
                                     self.driver.execute_script("return innerWidth"))

    def test_copy_gives_a_header_row_and_each_rows_turn(self):
        # (how the player copies, what the clipboard then holds)
        def ctrl_c():
            self.chord(Keys.CONTROL, "c")

        def copy_button():
            self.click("actCopy")

        two_by_two = "Turn\t3 units\t4 units\n2\t3.9976\t3.6204\n3\t5.9361\t5.3812\n"
        for copy, expected in ((ctrl_c, two_by_two), (copy_button, two_by_two)):
            with self.subTest(copy=copy.__name__):
                self.setUp()
                self.open_chart("A")
                self.keys(Keys.TAB, Keys.DOWN, Keys.RIGHT)
                self.shift(Keys.DOWN)
                self.shift(Keys.RIGHT)
                copy()
                self.assertEqual(self.clipboard(), expected)
        # A cell within the bounds but outside the selection stays empty.
        self.find("grdChance").find_element(By.CSS_SELECTOR, "tbody tr:nth-child(1) td").click()
        ActionChains(self.driver).key_down(Keys.CONTROL).click(
            self.find("grdChance").find_element(
                By.CSS_SELECTOR, "tbody tr:nth-child(2) td:nth-of-type(2)")).key_up(
            Keys.CONTROL).perform()
        self.chord(Keys.CONTROL, "c")
        self.assertEqual(self.clipboard(), "Turn\t2 units\t3 units\n1\t2.2115\t\n2\t\t3.9976\n")
        self.click("actCopyAll")
        rows = self.clipboard().split("\n")
        self.assertEqual(rows[0], "Turn\t" + "\t".join(f"{units} units" for units in range(2, 8)))
        self.assertEqual(rows[1].split("\t")[:2], ["1", "2.2115"])
        self.assertEqual(rows[100].split("\t")[0], "100")
        self.assertEqual(rows[101], "")


class ChartInGerman(ChartTest):
    languages = "de-DE,de"

    def test_a_copy_carries_the_players_decimal_separator(self):
        self.open_chart("A", decimal=",")
        self.keys(Keys.TAB)
        self.shift(Keys.DOWN)
        self.chord(Keys.CONTROL, "c")
        self.assertEqual(self.clipboard(), "Turn\t2 units\n1\t2,2115\n2\t4,3741\n")


if __name__ == "__main__":
    unittest.main()
