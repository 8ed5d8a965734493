"""The numeric keypad in the number boxes, under keyboard layouts whose decimal key types
another separator than the program's locale reads."""

import unittest

import desktop
from player import Player
import worked_examples
from test_keys import EXAMPLE_A, MAIN_BOXES, PANEL_BOXES, TYPED_A

# The boxes a figure can be typed into; the tile field takes a pick, the distances are shown.
NUMBER_BOXES = [box for box in MAIN_BOXES if box != "City tiles under AI control"] + PANEL_BOXES[:4]


class KeypadDecimalKey(desktop.DesktopTest):
    """French layout (the keypad types "."), French locale (decimal comma)."""

    layout = "fr"
    variant = ""
    locale = "fr_FR.UTF-8"
    separator = ","
    # What the keypad's digit keys type, 0 to 9.
    digits = "0123456789"

    def shown(self, keys):
        """The text that keypad keys give in a box: the layout's digits, the locale's separator."""
        return "".join(self.separator if k == "." else self.digits[int(k)] for k in keys)

    def test_decimal_key_types_the_locales_separator_in_every_number_box(self):
        player = Player(self, self.program)
        player.click("Find Ratio")
        for box in NUMBER_BOXES:
            with self.subTest(box=box):
                player.press_into(box, "1.5", self.desktop.keypad)
                self.program.wait_text(box, self.shown("1.5"))

    def test_worked_example_typed_on_the_keypad(self):
        player = Player(self, self.program)
        for box, keys in worked_examples.typed(EXAMPLE_A):
            player.press_into(box, keys, self.desktop.keypad)
            self.program.wait_text(box, self.shown(keys))
        player.pick_tiles(EXAMPLE_A["picks"]["AItile"])
        player.click("Calculate")
        player.wait_results(*worked_examples.results(EXAMPLE_A, self.separator))


class KeypadDecimalKeyArabic(KeypadDecimalKey):
    """Arabic layout (the keypad types "."), Egyptian Arabic locale (decimal U+066B)."""

    layout = "ara"
    locale = "ar_EG.UTF-8"
    separator = "\u066b"


class KeypadDecimalKeyArabicDigits(KeypadDecimalKey):
    """Arabic layout with Arabic-Indic digits (the keypad types them and U+066B), the C locale
    (decimal point)."""

    layout = "ara"
    variant = "digits"
    locale = "C"
    separator = "."
    digits = "\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669"


class KeypadDecimalKeyGermanOnUsKeyboard(KeypadDecimalKey):
    """US layout (the keypad types "."), German locale (decimal comma)."""

    layout = "us"
    locale = "de_DE.UTF-8"
    separator = ","


class KeypadDecimalKeyPointLocaleOnGermanKeyboard(KeypadDecimalKey):
    """German layout (the keypad types ","), the C locale (decimal point)."""

    layout = "de"
    locale = "C"
    separator = "."


if __name__ == "__main__":
    unittest.main()
