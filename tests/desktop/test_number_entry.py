"""Figures as people type and paste them: with the separators of another locale, with the digits
of their own script, and copied with the tab or line end that comes along."""

import unittest

import desktop
from player import Player
import worked_examples
from test_keys import CITY_A, EXAMPLE_A, RESULT_A, TYPED_A

RATIO_A = EXAMPLE_A["entries"]["dRatio"]


def selection_of(node):
    """The selected part of a box's text, or None when nothing is selected."""
    text = node.queryText()
    if text.getNSelections() == 0:
        return None
    start, end = text.getSelection(0)
    return text.getText(start, end)


class MisplacedSeparators(desktop.DesktopTest):
    """German locale: the help's figure (example A's ratio) and a garrison of 1.5, typed with
    points."""

    locale = "de_DE.UTF-8"
    ratio = RATIO_A
    garrison = "1.5"

    def test_ratio_with_a_separator_between_no_groups_is_no_ratio(self):
        player = Player(self, self.program)
        # Read past the separator, it was a ratio of 26: a risk a hundred times too small.
        player.enter_city(*CITY_A[:6], self.ratio)
        player.click("Calculate")
        box = self.program.wait_focus("Distance Ratio", "text")
        desktop.wait_for(lambda: selection_of(box) == self.ratio, what="the ratio selected")
        self.assertEqual(player.results(), ("", "", ""))

    def test_garrison_with_a_separator_between_no_groups_is_warned_about(self):
        player = Player(self, self.program)
        normal, _, resister, tiles, ai_culture, your_culture, _ = CITY_A
        player.enter_city(normal, self.garrison, resister, tiles, ai_culture, your_culture, "1")
        player.click("Calculate")
        warning = player.warning()
        self.assertIn(f'"{self.garrison}" is not recognised as an integer.', player.warning_text(warning))
        self.assertEqual(player.results(), ("", "", ""))


class MisplacedSeparatorsInEnglish(MisplacedSeparators):
    """The C locale: the same figures typed with commas."""

    locale = "C"
    ratio = worked_examples.shown(RATIO_A, ",")
    garrison = "1,5"


class DigitsOfTheLayout(desktop.DesktopTest):
    """The worked example typed on the number row of an Arabic layout with Arabic-Indic digits,
    in an Egyptian Arabic locale; the ratio on the keypad."""

    layout = "ara"
    variant = "digits"
    locale = "ar_EG.UTF-8"
    digits = "\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669"
    separator = "\u066b"

    def test_worked_example_in_the_layouts_digits(self):
        player = Player(self, self.program)
        for box, keys in TYPED_A:
            player.press_into(box, keys, self.desktop.number_row)
            self.program.wait_text(box, "".join(self.digits[int(k)] for k in keys))
        player.press_into("Distance Ratio", RATIO_A, self.desktop.keypad)
        desktop.wait_for(lambda: len(self.program.text("Distance Ratio")) == len(RATIO_A), what="the ratio typed")
        player.pick_tiles(EXAMPLE_A["picks"]["AItile"])
        player.click("Calculate")
        player.wait_results(*(figure.replace(".", self.separator) for figure in RESULT_A))


class DigitsOfThePersianLayout(DigitsOfTheLayout):
    """Persian layout (Extended Arabic-Indic digits), Iranian Persian locale."""

    layout = "ir"
    variant = ""
    locale = "fa_IR.UTF-8"
    digits = "\u06f0\u06f1\u06f2\u06f3\u06f4\u06f5\u06f6\u06f7\u06f8\u06f9"
    separator = "\u066b"


class DigitsOfTheDevanagariLayout(DigitsOfTheLayout):
    """Indian layout with Devanagari digits, Hindi locale (decimal point)."""

    layout = "in"
    variant = "deva"
    locale = "hi_IN.UTF-8"
    digits = "\u0966\u0967\u0968\u0969\u096a\u096b\u096c\u096d\u096e\u096f"
    separator = "."


class PastedFigures(desktop.DesktopTest):
    def paste_into(self, player, box, figure, after):
        """Pastes a figure with what comes after it; GTK, which holds the clipboard here, hands a
        line end on as "\r\n", as text/plain has it."""
        self.desktop.copy(figure + after)
        self.program.click(player.box(box))
        self.program.wait_focus(box, "text")
        self.desktop.key("ctrl+a", "ctrl+v")
        node = player.box(box)
        pasted = desktop.wait_for(lambda: desktop.text_of(node) != figure and desktop.text_of(node), what="the paste")
        self.assertEqual(pasted.rstrip("\r\n\t"), figure)
        self.assertNotEqual(pasted, figure)

    def test_figures_copied_with_a_line_end_or_a_tab_read_as_the_figures(self):
        player = Player(self, self.program)
        player.enter_city(*CITY_A)
        # A spreadsheet cell copies with a line end, a row's cell with a tab, `echo` with "\n".
        for box, end in (("YourCulture", "\n"), ("AICulture", "\t"), ("dRatio", "\r\n")):
            self.paste_into(player, worked_examples.BOXES[box], EXAMPLE_A["entries"][box], end)
        player.click("Calculate")
        player.wait_results(*RESULT_A)

    def test_negative_ratio_is_refused_as_zero_is(self):
        player = Player(self, self.program)
        # Taken, it turned the risk's sign: -2.2115 percent and "no flip risk" on the chart.
        player.enter_city("3", "2", "1", 4, "1200", "800", "-0.26")
        player.click("Calculate")
        box = self.program.wait_focus("Distance Ratio", "text")
        desktop.wait_for(lambda: selection_of(box) == "-0.26", what="the ratio selected")
        self.assertEqual(player.results(), ("", "", ""))

    def test_warning_shows_what_cannot_be_seen_in_the_figure(self):
        player = Player(self, self.program)
        player.enter_city("3", "2", "1", 4, "1200", "800", "0.26")
        # A zero-width space copied from a web page before the 5.
        self.desktop.copy("\u200b5")
        self.program.click(player.box("Garrisoned Units"))
        self.program.wait_focus("Garrisoned Units", "text")
        self.desktop.key("ctrl+a", "ctrl+v")
        self.program.wait_text("Garrisoned Units", "\u200b5")
        player.click("Calculate")
        self.assertEqual(
            player.warning_text(player.warning()),
            'Please re-enter the number of garrisoned units, "<U+200B>5" is not recognised as an integer.',
        )


class FrenchFigures(desktop.DesktopTest):
    """French locale, whose thousands separator is U+202F: figures typed with a plain space, pasted
    from a spreadsheet with no-break spaces, or with a tab before them."""

    locale = "fr_FR.UTF-8"

    def paste_into(self, player, box, text):
        self.desktop.copy(text)
        self.program.click(player.box(box))
        self.program.wait_focus(box, "text")
        self.desktop.key("ctrl+a", "ctrl+v")
        self.program.wait_text(box, text)

    def test_every_space_groups_and_blanks_go_on_both_sides(self):
        player = Player(self, self.program)
        player.enter_city("3", "2", "1", 4, "1 200", "800", "0,26")
        self.assertEqual(self.program.text("Total AI Culture"), "1 200")
        self.paste_into(player, "Your Total Culture", "\t800")
        player.click("Calculate")
        player.wait_results("2,2115", "13,5")
        self.paste_into(player, "Total AI Culture", "1\u00a0200")
        self.paste_into(player, "Resisting Foreigners", "\u00a01")
        player.replace("Garrisoned Units", "3")
        player.click("Calculate")
        self.program.wait_text("Flip Risk Percentage", "2,0192")


if __name__ == "__main__":
    unittest.main()
