"""Qt's own texts in the user's language; the program's own captions and messages stay English."""

import unittest

import desktop
from player import Player

ENGLISH_MENU = ["Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"]
GERMAN_MENU = ["Rückgängig", "Wiederherstellen", "Ausschneiden", "Kopieren", "Einfügen", "Löschen", "Alles auswählen"]


class EntryMenuInEnglish(desktop.DesktopTest):
    menu = ENGLISH_MENU

    def test_context_menu_and_own_texts(self):
        player = Player(self, self.program)
        menu = player.context_menu("Non-Resisting Foreigners")
        # An item's name is its text and, after a tab, its shortcut.
        items = [item.name.split("\t")[0] for item in menu if desktop.role_of(item) == "menu item"]
        self.assertEqual(items, self.menu)
        self.desktop.key("Escape")

        self.assertEqual(self.program.main.name, desktop.MAIN_TITLE)
        player.click("Calculate")
        warning = player.warning()
        self.assertTrue(player.warning_text(warning).startswith("Please re-enter"), player.warning_text(warning))


class EntryMenuInGerman(EntryMenuInEnglish):
    locale = "de_DE.UTF-8"
    menu = GERMAN_MENU


class LeftToRightUnderArabic(desktop.DesktopTest):
    """Qt's Arabic translation would mirror the windows; their texts are English, so they stay left
    to right."""

    locale = "ar_EG.UTF-8"

    def test_slider_and_captions_run_left_to_right(self):
        player = Player(self, self.program)
        menu = player.context_menu("Non-Resisting Foreigners")
        items = [item.name.split("\t")[0] for item in menu if desktop.role_of(item) == "menu item"]
        self.assertNotEqual(items, ENGLISH_MENU, "Qt's Arabic texts are not loaded")
        self.desktop.key("Escape")

        # The slider's first turn at the left, as the chart's turn axis has it.
        scroll = self.program.find("Turn", "scroll bar")
        self.program.click(scroll)
        self.program.wait_focus("Turn", "scroll bar")
        self.desktop.key("Home", "Right", "Right")
        desktop.wait_for(lambda: scroll.queryValue().currentValue == 3, what=f"Right adding turns (at {scroll.queryValue().currentValue})")


if __name__ == "__main__":
    unittest.main()
