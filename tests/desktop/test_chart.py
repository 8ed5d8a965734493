"""The chart of the flip chance by turn on a real desktop: opened from the keyboard, its table read
through the accessibility tree against what the main window's slider shows, and read by Orca; where
it stands beside the main window on small screens and under a panel."""

import subprocess
import sys
import unittest

import desktop
import screen_reader
from player import Player
from test_accessibility import problems
from test_keys import CITY_A, EXAMPLE_A, RESULT_A
from test_window_places import CONTROL_ROLES, inside

CHART_TITLE = "Flip Chance by Turn"
CHART_BUTTON = "Chart of the flip chance by turn"
TABLE = "Flip chance by turn"
# Turns as the slider reaches them by its keys: End, Home, then Right nine times.
TURNS = (100, 1, 10)


def four_decimals(shown):
    """What the table shows for a figure of the cumulative box: at most four decimals."""
    return f"{float(shown):.4f}".rstrip("0").rstrip(".")


def clipboard_text(on):
    """What the desktop's clipboard holds, as pasting it into another program gives it."""
    script = (
        "import gi; gi.require_version('Gtk', '3.0'); from gi.repository import Gtk, Gdk; "
        "print(Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD).wait_for_text() or '', end='')"
    )
    env = dict(on.env, NO_AT_BRIDGE="1")
    return subprocess.run([sys.executable, "-c", script], env=env, capture_output=True, text=True, timeout=10).stdout


def overlap(one, other):
    x, y, width, height = one
    ox, oy, owidth, oheight = other
    return x < ox + owidth and ox < x + width and y < oy + oheight and oy < y + height


class ChartTest(desktop.DesktopTest):
    def setUp(self):
        super().setUp()
        self.player = Player(self, self.program)

    def calculate_a(self):
        self.player.enter_city(*CITY_A)
        self.player.click("Calculate")
        self.player.wait_results(*RESULT_A)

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
        self.assertEqual(headers, ["Turn", "2 units", "3 units", "4 units", "5 units", "6 units", "7 units"])
        self.assertEqual([table.getAccessibleAt(turn - 1, 0).name for turn in TURNS], [f"Turn {turn}" for turn in TURNS])
        listed = {column: {turn: table.getAccessibleAt(turn - 1, column).name for turn in TURNS}
                  for column in (1, 2)}

        self.assertEqual({turn: four_decimals(text) for turn, text in self.slider_texts().items()}, listed[1])
        self.player.replace("Garrisoned Units", "3")
        self.player.click("Calculate")
        self.program.wait_text("Flip Risk Percentage", "2.0192")
        # The slider stayed at turn 10: the box shows the new figure for that turn, as the chart.
        percent, garrison, chance = self.player.results()
        self.assertEqual((percent, garrison, four_decimals(chance)), ("2.0192", RESULT_A[1], listed[2][10]))
        self.assertEqual({turn: four_decimals(text) for turn, text in self.slider_texts().items()}, listed[2])
        # The open chart followed the new calculation.
        desktop.wait_for(lambda: table.getColumnHeader(1).name == "3 units", what="the chart recalculated")
        self.assertEqual({turn: table.getAccessibleAt(turn - 1, 1).name for turn in TURNS}, listed[2])

    def test_every_column_in_view_at_the_default_size(self):
        self.calculate_a()
        chart = self.open_chart_by_keys()
        table_node = self.table(chart)
        table = table_node.queryTable()
        x, y, width, height = desktop.extents(table_node)
        for column in range(table.nColumns):
            cx, cy, cwidth, cheight = desktop.extents(table.getAccessibleAt(0, column))
            self.assertTrue(x <= cx and cx + cwidth <= x + width, f"column {column} at {cx}, {cwidth} past {x}, {width}")
            text = table.getAccessibleAt(0, column).name
            self.assertLessEqual(len(text.replace("Turn ", "")), 8, text)

    def test_context_menu_copies_the_table_with_its_turns_and_headers(self):
        self.calculate_a()
        chart = self.open_chart_by_keys()
        table = self.table(chart)
        self.wait_chart_focus()
        events = desktop.Events("object:state-changed:showing")
        try:
            self.desktop.click(*desktop.centre(table), button=3)
            menu = events.wait(
                lambda node: desktop.role_of(node) == "popup menu" and desktop.showing(node), what="the table's menu"
            )
        finally:
            events.close()
        items = [item for item in menu if desktop.role_of(item) == "menu item"]
        self.assertEqual([item.name.split("\t")[0] for item in items], ["Copy", "Copy All"])
        self.program.click(items[1])
        rows = desktop.wait_for(
            lambda: (text := clipboard_text(self.desktop)).startswith("Turn") and text.split("\n"), what="the copy"
        )
        self.assertEqual(rows[0], "\t".join(["Turn", "2 units", "3 units", "4 units", "5 units", "6 units", "7 units"]))
        self.assertTrue(rows[1].startswith("1\t2.2115\t2.0192\t"), rows[1])
        self.assertTrue(rows[2].startswith("2\t4.3741\t3.9976\t"), rows[2])
        self.assertEqual(len(rows[1].split("\t")), 7)

    def test_chart_says_when_a_later_calculation_failed(self):
        self.calculate_a()
        chart = self.open_chart_by_keys()
        self.wait_chart_focus()
        self.assertTrue(chart.description.startswith("Calculated for 2 units with 3 non-resisting"), chart.description)
        caption = self.program.find(role="label", within=chart)
        self.assertTrue(caption.name.startswith("Calculated for 2 units"), caption.name)
        # A ratio that cannot be used: "Calculate" refuses it and shows nothing new.
        self.player.replace("Distance Ratio", "0")
        self.player.click("Calculate")
        failed = "The last calculation failed: these figures are from the one before it. Calculated for 2 units"
        desktop.wait_for(lambda: chart.description.startswith(failed), what=f"the chart outdated ({chart.description})")
        self.assertTrue(caption.name.startswith(failed), caption.name)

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
        self.assertEqual((table.nRows, table.nColumns), (100, 7))
        self.assertSays([CHART_TITLE, "2 units: the chance passes 50% at turn 31", f"Zero risk at {RESULT_A[1]} units"],
                        "the chart opening")
        self.desktop.key("Down")
        self.wait_cell_focus(table, 1, 1)
        # The row's turn, and every column to the last garrison's.
        self.assertSays(["Turn 2", "4.3741", "2.4844"], "turn 2")
        self.desktop.key("Right")
        self.wait_cell_focus(table, 1, 2)
        self.assertSays(["3 units column header", "3.9976"], "one unit more")



class ChartPlace(ChartTest):
    """On a 1024 x 768 screen under a 48-pixel top panel, opened while the distance panel is open.
    Each screen below is a class of its own, since a test process has one desktop."""

    panel = 48
    find_ratio_first = True

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        if cls.panel and cls.desktop.work_area()[1] != cls.panel:
            cls.desktop.add_panel(cls.panel)

    def chart_frame(self):
        ids = desktop.wait_for(lambda: self.desktop.window_ids(CHART_TITLE), what="the chart on the screen")
        return self.desktop.frame(ids[0])

    def main_controls(self):
        """The main window's entries, results and buttons that it shows; the slider may be covered."""
        main = self.program.main
        shown = desktop.extents(main)
        return [
            (desktop.describe(node), desktop.extents(node))
            for node in desktop.walk(main, desktop.showing)
            if desktop.role_of(node) in CONTROL_ROLES - {"scroll bar"} and inside(desktop.extents(node), shown)
        ]

    def assertBeside(self, what):
        frame = desktop.wait_for(lambda: self.chart_frame(), what="the chart's frame")
        area = self.desktop.work_area()
        self.assertTrue(inside(frame, area), f"{what}: the chart {frame} past the free area {area}")
        covered = [control for control in self.main_controls() if overlap(control[1], frame)]
        self.assertEqual(covered, [], f"{what}: the chart {frame} over the main window's controls")

    def open_chart(self):
        self.calculate_a()
        if self.find_ratio_first:
            self.player.click("Find Ratio")
            desktop.wait_for(lambda: desktop.extents(self.program.main)[3] == 590, what="the taller main window")
        chart = self.open_chart_by_keys()
        self.wait_chart_focus()
        return chart

    def test_chart_opens_beside_the_main_window_and_steps_aside_as_it_grows(self):
        self.open_chart()
        self.assertBeside("opened")
        if not self.find_ratio_first:
            self.player.click("Find Ratio")
            desktop.wait_for(lambda: desktop.extents(self.program.main)[3] == 590, what="the taller main window")
            desktop.wait_for(
                lambda: not [c for c in self.main_controls() if overlap(c[1], self.chart_frame())],
                what=f"the chart {self.chart_frame()} out of the taller main window's way",
            )
            self.assertBeside("the main window taller")

    def test_chart_reopens_where_the_player_put_it(self):
        self.open_chart()
        chart_id = self.desktop.window_ids(CHART_TITLE)[0]
        left, top = self.desktop.work_area()[:2]
        # Moved and sized as with the mouse; xdotool places the client area.
        self.desktop.run(["xdotool", "windowsize", chart_id, "300", "250"])
        self.desktop.run(["xdotool", "windowmove", chart_id, str(left + 2), str(top + 120)])
        desktop.wait_for(
            lambda: (frame := self.desktop.frame(chart_id))[2] < 320 and abs(frame[0] - left - 2) <= 10,
            what="the chart moved and sized",
        )
        desktop.settle()
        given = self.desktop.frame(chart_id)
        self.desktop.key("Escape")
        desktop.wait_for(lambda: not self.desktop.window_ids(CHART_TITLE), what="the chart closed")
        self.program.click(self.program.find(CHART_BUTTON, "push button"))
        self.wait_chart_focus()
        desktop.wait_for(lambda: self.chart_frame() == given, what=f"the chart back at {given} ({self.chart_frame()})")


class ChartPlaceOn1024x768(ChartPlace):
    """Below the main window, where "Find Ratio" makes it grow over the chart."""

    panel = 0
    find_ratio_first = False


class ChartPlaceOn640x480(ChartPlace):
    screen = "640x480"
    panel = 0
    find_ratio_first = False


class ChartPlaceOn800x600(ChartPlace):
    screen = "800x600"
    panel = 0
    find_ratio_first = False


if __name__ == "__main__":
    unittest.main()
