"""Keyboard conventions and the paths a person's keys take, on a real desktop."""

import unittest

import desktop
import worked_examples
from player import Player

EXAMPLE_A = worked_examples.example("A")
# Worked example A as Player.enter_city takes it, with its options left as they start (as they
# are), and what it gives.
CITY_A = worked_examples.city(EXAMPLE_A)[:7]
RESULT_A = worked_examples.results(EXAMPLE_A)
# Worked example A's typed figures by box, but the distance ratio, in the order of the window.
TYPED_A = worked_examples.typed(EXAMPLE_A, but=["dRatio"])

MAIN_BOXES = [
    "Non-Resisting Foreigners",
    "Resisting Foreigners",
    "City tiles under AI control",
    "Total AI Culture",
    "Your Total Culture",
    "Garrisoned Units",
    "Distance Ratio",
    "Flip Risk Percentage",
    "Required Garrison",
    "Cumulative Flip Chance",
]
PANEL_BOXES = [
    "AI capital NW/SE axis",
    "AI capital NE/SW axis",
    "Player capital NW/SE axis",
    "Player capital NE/SW axis",
    "Distance to AI capital",
    "Distance to player capital",
]

HELP_TITLE = "Distance Ratio Help"
BANNER_TITLE = "Culture. Assimilate this, Tarvosk!"


class KeyTest(desktop.DesktopTest):
    def setUp(self):
        super().setUp()
        self.player = Player(self, self.program)
        self.keys = self.desktop.key

    def tab_to(self, name, role):
        """Presses Tab until the focus is on that control, as a keyboard user would."""
        for _ in range(40):
            node = self.program.focused()
            if node is not None and node.name == name and desktop.role_of(node) == role:
                return node
            self.keys("Tab")
            desktop.settle(0.05)
        self.fail(f"Tab never reached {role} {name!r}")

    def help_window(self):
        return next((w for w in self.program.windows() if w.name == HELP_TITLE), None)

    def help_shown(self):
        window = self.help_window()
        return window is not None and desktop.showing(window)


class TypedTiles(KeyTest):
    def test_typed_text_in_the_tile_field_never_becomes_a_pick(self):
        # Each way of leaving the field: Return and Enter run the calculation from the field.
        for finish in ("Return", "KP_Enter", "Tab"):
            with self.subTest(finish=finish):
                self.player.enter_city(*CITY_A)
                self.player.replace("Flip Risk Percentage", "x")
                self.program.click(self.player.tile_field())
                self.keys("ctrl+a")
                self.desktop.type("9")
                self.keys(finish)
                if finish == "Tab":
                    self.player.click("Calculate")
                self.player.wait_results(*RESULT_A)
                self.assertEqual(desktop.text_of(self.player.tile_field()), "9")


class ReturnKey(KeyTest):
    def test_return_in_every_entry_box_runs_calculate(self):
        self.player.enter_city(*CITY_A)
        self.player.click("Find Ratio")
        for key, box in [("Return", name) for name in MAIN_BOXES + PANEL_BOXES] + [("KP_Enter", "Normal")]:
            box = "Non-Resisting Foreigners" if box == "Normal" else box
            with self.subTest(box=box, key=key):
                self.player.replace("Flip Risk Percentage", "x")
                self.program.click(self.program.find(box, "text"))
                # The tile list's field hands its focus to the list.
                self.program.wait_focus(*((None, "combo box") if box == MAIN_BOXES[2] else (box, "text")))
                self.keys(key)
                self.player.wait_results(*RESULT_A)

    def test_return_in_an_empty_form_shows_the_first_problem(self):
        self.keys("Return")
        box = self.player.warning()
        self.assertIn("Please re-enter", self.player.warning_text(box))
        self.keys("Return")
        desktop.wait_for(lambda: not any(w.name == "Tarvosk II: Quennith" and desktop.showing(w) for w in self.program.windows()), what="the warning closed")
        self.assertEqual(self.player.results(), ("", "", ""))

    def test_return_and_enter_press_the_focused_button(self):
        self.tab_to("Ratio Help", "push button")
        self.keys("Return")
        desktop.wait_for(self.help_shown, what="the help window")
        self.program.wait_focus("Close", "push button")
        self.keys("KP_Enter")
        desktop.wait_for(lambda: not self.help_shown(), what="the help window hidden")

        self.program.click(self.player.box("Non-Resisting Foreigners"))
        self.tab_to("Find Ratio", "push button")
        self.keys("KP_Enter")
        self.program.wait_focus("AI capital NW/SE axis", "text")
        self.tab_to("View Sample", "push button")
        self.keys("Return")
        self.program.wait_focus("Close Sample", "push button")
        self.keys("Return")
        self.program.wait_focus("View Sample", "push button")
        self.tab_to("Done", "push button")
        self.keys("Return")
        self.program.wait_focus("Find Ratio", "push button")
        self.assertEqual(desktop.extents(self.program.main)[3], 358)
        # Nothing was calculated on the way.
        self.assertEqual(self.player.results(), ("", "", ""))


class Slider(KeyTest):
    def test_arrow_keys_raise_and_lower_the_turns(self):
        scroll = self.tab_to("Turn", "scroll bar")
        frame = self.program.find("Cumulative Flip Chance", "panel")
        turn = self.program.find(role="label", within=frame, index=1)
        for key, turns in [("Right", 2), ("Up", 3), ("Right", 4), ("Left", 3), ("Down", 2),
                           ("End", 100), ("Left", 99), ("Home", 1), ("Down", 1), ("Up", 2)]:
            with self.subTest(key=key):
                self.keys(key)
                desktop.wait_for(lambda: turn.name == str(turns), what=f"Turn: {turns} (it shows {turn.name})")
                self.assertEqual(scroll.queryValue().currentValue, turns)

    def test_calculation_shows_the_chance_for_the_turn_shown(self):
        """The label and the figure beside it agree from the start and through a recalculation
        with the slider moved: worked example A at turn 100, then with three units."""
        frame = self.program.find("Cumulative Flip Chance", "panel")
        turn = self.program.find(role="label", within=frame, index=1)
        self.assertEqual(turn.name, "1")
        self.player.enter_city(*CITY_A)
        self.player.click("Calculate")
        self.player.wait_results(*RESULT_A)
        self.tab_to("Turn", "scroll bar")
        self.keys("End")
        self.program.wait_text("Cumulative Flip Chance", "89.3149036220389")
        self.player.replace("Garrisoned Units", "3")
        self.player.click("Calculate")
        self.program.wait_text("Flip Risk Percentage", "2.0192")
        self.program.wait_text("Cumulative Flip Chance", "86.9953667468856")
        self.assertEqual(turn.name, "100")

class PanelFocus(KeyTest):
    def test_find_ratio_and_done_move_the_focus(self):
        self.player.click("Find Ratio")
        self.program.wait_focus("AI capital NW/SE axis", "text")
        self.keys("ctrl+a")
        self.desktop.type("3")
        self.program.wait_text("Distance to AI capital", "3.00")
        self.player.click("Done")
        self.program.wait_focus("Find Ratio", "push button")
        # Keys typed now land nowhere unseen: Space presses the focused button.
        self.keys("space")
        self.program.wait_focus("AI capital NW/SE axis", "text")


class Escape(KeyTest):
    def test_escape_hides_help_and_sample_and_leaves_the_main_window(self):
        self.player.replace("Non-Resisting Foreigners", "5")
        self.keys("Escape")
        desktop.settle()
        self.assertTrue(desktop.showing(self.program.main))
        self.assertEqual(self.program.text("Non-Resisting Foreigners"), "5")

        self.player.click("Ratio Help")
        desktop.wait_for(self.help_shown, what="the help window")
        self.program.wait_focus("Close", "push button")
        self.keys("Escape")
        desktop.wait_for(lambda: not self.help_shown(), what="the help window hidden")

        self.player.click("Find Ratio")
        self.player.click("View Sample")
        self.program.wait_focus("Close Sample", "push button")
        self.keys("Escape")
        self.program.wait_focus("View Sample", "push button")
        self.player.replace("AI capital NW/SE axis", "3")
        self.program.wait_text("Distance to AI capital", "3.00")


class HiddenBox(KeyTest):
    def hidden_box_extents(self):
        x, y, _, _ = desktop.extents(self.program.main)
        return (x + 24, y + 240, 49, 19)

    def test_tab_never_stops_at_the_hidden_box_but_a_click_reaches_it(self):
        self.player.click("Find Ratio")
        self.program.click(self.player.box("Non-Resisting Foreigners"))
        stops = []
        for _ in range(40):
            self.keys("Tab")
            desktop.settle(0.05)
            node = self.program.wait_focus()
            if node.name == "Non-Resisting Foreigners":
                break
            stops.append((desktop.describe(node), desktop.extents(node)))
        self.assertNotIn(self.hidden_box_extents(), [where for _, where in stops], stops)
        self.assertIn(("push button 'View Sample'", desktop.extents(self.program.find("View Sample", "push button"))), stops)

        x, y, width, height = self.hidden_box_extents()
        self.desktop.click(x + width // 2, y + height // 2)
        self.desktop.type("Tarvosk")
        self.program.window(BANNER_TITLE)

    def test_keys_typed_after_the_banner_opens_stay_in_the_hidden_box(self):
        x, y, width, height = self.hidden_box_extents()
        self.desktop.click(x + width // 2, y + height // 2)
        box = self.program.wait_focus("Hidden box", "text")
        main_place = self.desktop.active_window_place()
        self.desktop.type("Tarvosk")
        self.program.window(BANNER_TITLE)
        # Given the window manager the time to hand the banner the focus, were it asked to.
        desktop.settle(1.0)
        self.desktop.type("Quennith")
        self.program.wait_text("Hidden box", "TarvoskQuennith")
        # Shown again by a change that ends in the word: the keys after it stay here too.
        self.keys(*["BackSpace"] * 9)
        self.program.wait_text("Hidden box", "Tarvos")
        self.desktop.type("k")
        desktop.settle(1.0)
        self.desktop.type("II")
        self.program.wait_text("Hidden box", "TarvoskII")
        self.assertEqual(len([w for w in self.program.windows() if w.name == BANNER_TITLE]), 1)
        self.assertEqual(self.program.focused(), box)
        self.assertEqual(self.desktop.active_window_place(), main_place)


class HelpWindowPlace(KeyTest):
    def test_help_window_comes_back_where_the_user_left_it(self):
        self.player.click("Ratio Help")
        window = self.program.window(HELP_TITLE)
        x, y, width, height = desktop.extents(window)
        # Dragged by its title bar, then made larger by the frame's lower right corner.
        self.desktop.drag((x + width // 2, y - 8), (x + width // 2 + 150, y - 8 + 100))
        moved = desktop.wait_for(lambda: desktop.extents(window)[:2] != (x, y) and desktop.extents(window), what="the help window moved")
        # The grip at the right end of the frame's lower edge.
        self.desktop.drag((moved[0] + moved[2] - 5, moved[1] + moved[3] + 2), (moved[0] + moved[2] + 55, moved[1] + moved[3] + 42))
        placed = desktop.wait_for(lambda: desktop.extents(window)[2:] != moved[2:] and desktop.extents(window), what="the help window resized")

        self.player.click("Close")
        desktop.wait_for(lambda: not self.help_shown(), what="the help window hidden")
        self.player.click("Ratio Help")
        desktop.wait_for(self.help_shown, what="the help window again")
        desktop.settle()
        self.assertEqual(desktop.extents(self.help_window()), placed)

        # The title bar's close destroys it; a new one comes at the window manager's place with
        # its first size.
        self.program.wait_focus("Close", "push button")
        self.keys("alt+F4")
        desktop.wait_for(lambda: self.help_window() is None, what="the help window gone")
        self.assertTrue(desktop.showing(self.program.main))
        self.player.click("Ratio Help")
        desktop.wait_for(self.help_shown, what="a new help window")
        self.assertEqual(desktop.extents(self.help_window())[2:], (width, height))

    def test_ratio_help_brings_back_a_help_window_put_out_of_view(self):
        self.player.click("Ratio Help")
        self.program.window(HELP_TITLE)
        self.program.wait_focus("Close", "push button")
        window_id = desktop.wait_for(lambda: self.desktop.window_ids(HELP_TITLE), what="the help window mapped")[0]
        placed = self.desktop.frame(window_id)
        here = self.desktop.run(["xdotool", "get_desktop"]).strip()
        # Minimised, or sent to another virtual desktop, as from the window menu or a pager.
        for put_away in (["windowminimize", window_id], ["set_desktop_for_window", window_id, "1"]):
            self.desktop.run(["xdotool", *put_away])
            how = put_away[0]
            desktop.wait_for(lambda: not self.desktop.window_ids(HELP_TITLE), what=f"the help window gone ({how})")
            self.player.click("Ratio Help")
            shown = desktop.wait_for(lambda: self.desktop.window_ids(HELP_TITLE), what=f"the help window back ({how})")
            self.program.wait_focus("Close", "push button")
            self.assertEqual(self.desktop.run(["xdotool", "get_desktop_for_window", shown[0]]).strip(), here)
            self.assertEqual(self.desktop.frame(shown[0]), placed, f"back from {how}")


if __name__ == "__main__":
    unittest.main()
