"""The chart of the flip chance by turn on a real desktop: opened from the keyboard, its table read
through the accessibility tree against what the main window's slider shows, and read by Orca."""

import unittest

import desktop
import screen_reader
from player import Player
from test_accessibility import problems

CHART_TITLE = "Flip Chance by Turn"
CHART_BUTTON = "Chart of the flip chance by turn"
TABLE = "Flip chance by turn"
CITY_A = ("3", "2", "1", 4, "1200", "800", "0.26")
# Turns as the slider reaches them by its keys: End, Home, then Right nine times.
TURNS = (100, 1, 10)


class ChartTest(desktop.DesktopTest):
    def setUp(self):
        super().setUp()
        self.player = Player(self, self.program)

    def calculate_a(self):
        self.player.enter_city(*CITY_A)
        self.player.click("Calculate")
        self.player.wait_results("2.2115", "13.5")

    def open_chart_by_keys(self):
        """Tab from the cumulative box to "Chart" and Space, as a keyboard user opens it."""
        self.program.click(self.player.box("Cumulative Flip Chance"))
        self.program.wait_focus("Cumulative Flip Chance", "text")
        self.desktop.key("Tab")
        self.program.wait_focus(CHART_BUTTON, "push button")
        self.desktop.key("space")
        return self.program.window(CHART_TITLE)

    def wait_chart_focus(self):
        """The focus in the chart's table: on the table, or on its current cell."""
        return desktop.wait_for(
            lambda: (node := self.program.focused()) is not None
            and (node.name == TABLE or desktop.role_of(node) == "table cell") and node,
            what=f"the focus in the chart (it is on {desktop.describe(self.program.focused())})",
        )

    def wait_cell_focus(self, table, row, column):
        focused = desktop.atspi().STATE_FOCUSED
        cell = table.getAccessibleAt(row, column)
        desktop.wait_for(lambda: cell.getState().contains(focused), what=f"the focus on cell {row}, {column}")
        return cell

    def table(self, chart):
        # The window's own children: walking the table's six hundred cells would be slow.
        return desktop.wait_for(
            lambda: next((child for child in chart if desktop.role_of(child) == "table"), None),
            what="the table in the chart window",
        )

    def slider_texts(self):
        """What nFlip shows at each of TURNS, moved there by the slider's keys."""
        scroll = self.program.find("Turn", "scroll bar")
        self.program.click(scroll)
        self.program.wait_focus("Turn", "scroll bar")
        shown = {}
        for turn, keys in zip(TURNS, (["End"], ["Home"], ["Right"] * 9)):
            self.desktop.key(*keys)
            desktop.wait_for(lambda: scroll.queryValue().currentValue == turn, what=f"the slider at {turn}")
            frame = self.program.find("Cumulative Flip Chance", "panel")
            turn_label = self.program.find(role="label", within=frame, index=1)
            desktop.wait_for(lambda: turn_label.name == str(turn), what=f"Turn: {turn}")
            shown[turn] = self.program.text("Cumulative Flip Chance")
        return shown


class ChartTable(ChartTest):
    def test_table_holds_what_the_slider_shows_for_the_garrison_and_one_more(self):
        self.calculate_a()
        chart = self.open_chart_by_keys()
        table = self.table(chart).queryTable()
        self.assertEqual(table.nRows, 100)
        headers = [table.getColumnHeader(column).name for column in range(table.nColumns)]
        self.assertEqual(headers, ["2 units", "3 units", "4 units", "5 units", "6 units", "7 units"])
        self.assertEqual([table.getRowHeader(turn - 1).name for turn in TURNS], [str(turn) for turn in TURNS])
        listed = {column: {turn: table.getAccessibleAt(turn - 1, column).name for turn in TURNS}
                  for column in (0, 1)}

        self.assertEqual(self.slider_texts(), listed[0])
        self.player.replace("Garrisoned Units", "3")
        self.player.click("Calculate")
        self.program.wait_text("Flip Risk Percentage", "2.0192")
        # The slider stayed at turn 10: the box shows the new figure for that turn, as the chart.
        self.assertEqual(self.player.results(), ("2.0192", "13.5", listed[1][10]))
        self.assertEqual(self.slider_texts(), listed[1])
        # The open chart followed the new calculation.
        desktop.wait_for(lambda: table.getColumnHeader(0).name == "3 units", what="the chart recalculated")
        self.assertEqual({turn: table.getAccessibleAt(turn - 1, 0).name for turn in TURNS}, listed[1])

    def test_chart_stands_beside_the_main_window_where_it_says(self):
        self.calculate_a()
        chart = self.open_chart_by_keys()
        self.wait_chart_focus()
        found = problems(chart)
        self.assertEqual(found, [], "\n".join(found))
        x, y, width, height = desktop.extents(chart)
        mx, my, mwidth, mheight = desktop.extents(self.program.main)
        self.assertTrue(0 <= x and x + width <= 1024 and 0 <= y and y + height <= 768, (x, y, width, height))
        apart = x >= mx + mwidth or x + width <= mx or y >= my + mheight or y + height <= my
        self.assertTrue(apart, f"chart {(x, y, width, height)} over the main window {(mx, my, mwidth, mheight)}")
        # Where the X server has it, so that a reader or magnifier looks in the right place.
        desktop.wait_for(lambda: desktop.extents(chart)[:2] == self.desktop.active_window_place(),
                         what="the chart told where it stands")

        # A second press brings the one chart back in front.
        self.program.click(self.program.find("Non-Resisting Foreigners", "text"))
        self.program.wait_focus("Non-Resisting Foreigners", "text")
        self.program.click(self.program.find(CHART_BUTTON, "push button"))
        self.wait_chart_focus()
        self.assertEqual(len([w for w in self.program.windows() if w.name == CHART_TITLE]), 1)


@unittest.skipUnless(screen_reader.available(), "Orca is not installed")
class ChartScreenReader(screen_reader.HearingTest, ChartTest):
    def test_orca_reads_the_table_with_its_headers(self):
        self.calculate_a()
        self.orca.said_since_last()
        chart = self.open_chart_by_keys()
        table = self.table(chart).queryTable()
        self.wait_chart_focus()
        # Orca 43 tells the table's size as it opens, Orca 48 does not; the tree tells it to both.
        self.assertEqual((table.nRows, table.nColumns), (100, 6))
        self.assertSays([CHART_TITLE, "2 units: the chance passes 50% at turn 31", "Zero risk at 13.5 units"],
                        "the chart opening")
        self.desktop.key("Down")
        self.wait_cell_focus(table, 1, 0)
        self.assertSays(["4.3740926775"], "turn 2")
        self.desktop.key("Right")
        self.wait_cell_focus(table, 1, 1)
        self.assertSays(["3 units column header", "3.9976283136"], "one unit more")


if __name__ == "__main__":
    unittest.main()
