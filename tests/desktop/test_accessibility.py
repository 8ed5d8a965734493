"""What a screen reader finds in every window: the accessibility tree, and what Orca says."""

import unittest

import desktop
import screen_reader
from screen_reader import Control, Group

WINDOW_ROLES = {"frame", "window", "dialog", "alert"}
NO_ROLE = {"invalid", "unknown", "filler", "redundant object"}
ENTRY_ROLES = {"text", "combo box", "spin button", "password text"}
BANNER_TITLE = "Culture. Assimilate this, Tarvosk!"
# Nothing on the screen captions the hidden box, so its name is all that a reader can have.
UNCAPTIONED = {"Hidden box"}


def labels_of(node):
    """The names of the nodes that node is labelled by."""
    labelled_by = desktop.atspi().RELATION_LABELLED_BY
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == labelled_by:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def ancestors_below_window(node):
    """node's containers up to, not including, its top-level window."""
    up = node.parent
    while up is not None and up.parent is not None and desktop.role_of(up.parent) != "application":
        yield up
        up = up.parent


def group_of(option):
    """How a reader tells an option's group: its description, or a named group around it."""
    named = [up.name for up in ancestors_below_window(option) if desktop.role_of(up) == "panel" and up.name]
    return option.description or (named[0] if named else "")


def problems(window):
    """Every focusable control on the screen that a screen reader could not announce in full."""
    focusable = desktop.atspi().STATE_FOCUSABLE
    found = []
    nodes = desktop.walk(window, desktop.showing)
    next(nodes)  # the window itself
    for node in nodes:
        if not node.getState().contains(focusable):
            continue
        role = desktop.role_of(node)
        who = f"{role} {node.name!r}"
        # An editable combo box's field is part of the box, which carries name and caption.
        captioned = node.parent if role == "text" and desktop.role_of(node.parent) == "combo box" else node
        if role in NO_ROLE:
            found.append(f"{who}: no role")
        if not node.name.strip():
            found.append(f"{who}: no name")
        captions = [name for name in labels_of(captioned) if name.strip()]
        if role in ENTRY_ROLES and not captions and node.name not in UNCAPTIONED:
            found.append(f"{who}: labelled by nothing")
        if role == "radio button" and not group_of(node):
            found.append(f"{who}: no group")
        for up in ancestors_below_window(node):
            if desktop.role_of(up) in WINDOW_ROLES:
                found.append(f"{who}: inside the {desktop.role_of(up)} {up.name!r}")
    return found


class AccessibilityTree(desktop.DesktopTest):
    def assertNoProblems(self, window):
        found = problems(window)
        self.assertEqual(found, [], "\n".join(found))

    def test_main_window_with_its_panel(self):
        self.program.click(self.program.find("Find Ratio", "push button"))
        desktop.wait_for(lambda: desktop.enabled(self.program.find("Done", "push button")), what="the panel enabled")
        self.assertNoProblems(self.program.main)
        entries = {
            ("text", "Non-Resisting Foreigners"): "Non-Resisting Foreigners",
            ("combo box", None): "City tiles under AI control",
            ("text", "AI capital NW/SE axis"): "NW/SE Axis:",
            ("text", "Player capital NE/SW axis"): "NE/SW Axis:",
            ("text", "Panel distance ratio"): "Distance Ratio:",
            ("scroll bar", "Turn"): "Turn:",
        }
        for (role, name), caption in entries.items():
            with self.subTest(entry=name or role):
                self.assertIn(caption, labels_of(self.program.find(name, role)))
        for option, group in [("Yes", "Enemy city had more culture?"), ("No", "Enemy city had more culture?"),
                              ("WLTKD", "City Status"), ("Rioting", "City Status")]:
            with self.subTest(option=option):
                self.assertEqual(group_of(self.program.find(option, "radio button")), group)
        for group in ["Enemy city had more culture?", "Distance ratio"]:
            with self.subTest(group=group):
                roles = {desktop.role_of(node) for node in self.program.find_all(name=group, within=self.program.main)}
                self.assertIn("panel", roles)
                self.assertFalse(roles & WINDOW_ROLES, roles)

    def test_help_window_offers_close_first_and_its_texts_in_order(self):
        self.program.click(self.program.find("Ratio Help", "push button"))
        help_window = self.program.window("Distance Ratio Help")
        self.program.wait_focus("Close", "push button")
        self.assertNoProblems(help_window)
        children = list(help_window)
        self.assertEqual((desktop.role_of(children[0]), children[0].name), ("push button", "Close"))
        tops = [desktop.extents(child)[1] for child in children[1:]]
        self.assertEqual([desktop.role_of(child) for child in children[1:]], ["label"] * 9)
        self.assertEqual(tops, sorted(tops))
        self.assertTrue(help_window.description.startswith("Distance Ratio:\nThe distance ratio detirmines"))

    def test_sample_window_is_named_and_its_picture_described(self):
        self.program.click(self.program.find("Find Ratio", "push button"))
        self.program.click(self.program.find("View Sample", "push button"))
        sample = self.program.window("Sample map")
        self.assertEqual(desktop.role_of(sample), "dialog")
        self.program.wait_focus("Close Sample", "push button")
        self.assertNoProblems(sample)
        picture = self.program.find(role="image", within=sample)
        self.assertTrue(picture.name)
        for figure in ["arrows", "red", "(4,3)", "(2,19)", "19.1", "5.00", "0.26"]:
            self.assertIn(figure, picture.description)
        self.desktop.key("space")
        desktop.wait_for(lambda: not desktop.showing(sample), what="the sample window hidden")

    def test_banner_figures_are_decoration(self):
        self.program.click(self.program.find("Hidden box", "text"))
        self.desktop.type("Tarvosk")
        banner = self.program.window(BANNER_TITLE)
        self.assertNoProblems(banner)
        self.assertIn("figure", banner.description)
        figures = self.program.find_all(role="image", within=banner)
        self.assertEqual([figure.name for figure in figures], [""] * 5)


# Tab through the main window from its start, round to its start again, then through the distance
# panel and the sample window: the keys, the control that then has the focus (role, name; None for
# any name), and what Orca must say of it: its caption and role, and its group where it has one.
WALK = [
    ((), "text", "Non-Resisting Foreigners", [desktop.MAIN_TITLE, Control("Non-Resisting Foreigners", "text")]),
    (("Tab",), "text", "Resisting Foreigners", [Control("Resisting Foreigners", "text")]),
    (("Tab",), "combo box", None, [Control("City tiles under AI control", "editable combo box", "# of Tiles")]),
    (("Tab",), "text", "Total AI Culture", [Control("Total AI Culture", "text")]),
    (("Tab",), "text", "Your Total Culture", [Control("Your Total Culture", "text")]),
    (("Tab",), "text", "Garrisoned Units", [Control("Garrisoned Units", "text")]),
    (("Tab",), "text", "Distance Ratio", [Control("Distance Ratio", "text")]),
    (("Tab",), "push button", "Find Ratio", [Control("Find Ratio", "push button")]),
    (("Tab",), "radio button", "Yes", ["Yes", "radio button", Group("Enemy city had more culture?")]),
    (("Right",), "radio button", "No", ["No", "radio button", Group("Enemy city had more culture?")]),
    (("Tab",), "radio button", "WLTKD", ["WLTKD", "radio button", Group("City Status")]),
    (("Down",), "radio button", "Normal", ["Normal", "radio button", Group("City Status")]),
    (("Down",), "radio button", "Rioting", ["Rioting", "radio button", Group("City Status")]),
    (("Tab",), "push button", "Calculate", [Control("Calculate", "push button")]),
    (("Tab",), "scroll bar", "Turn", [Group("Cumulative Flip Chance"), Control("Turn:", "scroll bar", "Turn")]),
    (("Tab",), "push button", "Ratio Help", [Control("Ratio Help", "push button")]),
    (("Tab",), "text", "Flip Risk Percentage", [Control("Flip Risk Percentage", "text")]),
    (("Tab",), "text", "Required Garrison", [Control("Required Garrison", "text")]),
    (("Tab",), "text", "Cumulative Flip Chance", [Control("Cumulative Flip Chance", "text")]),
    (("Tab",), "text", "Non-Resisting Foreigners", [Control("Non-Resisting Foreigners", "text")]),
    (("Tab",) * 7, "push button", "Find Ratio", [Control("Find Ratio", "push button")]),
    (("space",), "text", "AI capital NW/SE axis",
     [Group("Distance ratio"), Control("NW/SE Axis:", "text", "AI capital NW/SE axis"), Group("Distance to AI Capital")]),
    (("ctrl+a", "3", "Tab"), "text", "AI capital NE/SW axis",
     [Control("NE/SW Axis:", "text", "AI capital NE/SW axis"), Group("Distance to AI Capital")]),
    (("ctrl+a", "4", "Tab"), "text", "Player capital NW/SE axis",
     [Control("NW/SE Axis:", "text", "Player capital NW/SE axis"), Group("Distance to Player Capital")]),
    (("ctrl+a", "1", "9", "Tab"), "text", "Player capital NE/SW axis",
     [Control("NE/SW Axis:", "text", "Player capital NE/SW axis"), Group("Distance to Player Capital")]),
    (("ctrl+a", "2", "Tab"), "text", "Distance to AI capital",
     [Control("Distance:", "read only text", "Distance to AI capital"), Group("Distance to AI Capital")]),
    (("Tab",), "text", "Distance to player capital",
     [Control("Distance:", "read only text", "Distance to player capital"), Group("Distance to Player Capital")]),
    (("Tab",), "push button", "Use Ratio", [Control("Use Ratio", "push button")]),
    (("Tab",), "push button", "Done", [Control("Done", "push button")]),
    (("Tab",), "push button", "View Sample", [Control("View Sample", "push button")]),
    (("space",), "push button", "Close Sample",
     [Control("Sample map", "dialog"), "Kiev to Thebes (2,19)", Control("Close Sample", "push button")]),
    (("space",), "push button", "View Sample", [Control("View Sample", "push button")]),
    (("Tab",), "text", "Non-Resisting Foreigners", [Control("Non-Resisting Foreigners", "text")]),
    (("shift+Tab", "shift+Tab"), "push button", "Done", [Control("Done", "push button")]),
    (("space",), "push button", "Find Ratio", [Control("Find Ratio", "push button")]),
]


class SampleWindowPlace(desktop.DesktopTest):
    """Screen readers and magnifiers show a window where the program says it stands. The sample
    window places itself; a busy window manager must not leave the program believing it stands at
    the screen's corner."""

    def test_the_sample_is_told_where_it_stands_each_time_it_opens(self):
        self.program.click(self.program.find("Find Ratio", "push button"))
        view = self.program.find("View Sample", "push button")
        desktop.wait_for(lambda: desktop.showing(view), what="the distance panel")
        for showing in range(3):
            with self.desktop.slow_window_manager():
                self.program.click(view)
                sample = self.program.window("Sample map")
                self.program.wait_focus("Close Sample", "push button")
            desktop.wait_for(
                lambda: desktop.extents(sample)[:2] == self.desktop.active_window_place(),
                what=f"the sample told where it stands, showing {showing}",
            )
            # Clicked where a reader says it is, its button answers.
            self.program.click(self.program.find("Close Sample", "push button"))
            desktop.wait_for(lambda: not desktop.showing(sample), what=f"the sample closed, showing {showing}")


@unittest.skipUnless(screen_reader.available(), "Orca is not installed")
class ScreenReaderAnnouncements(screen_reader.HearingTest, desktop.DesktopTest):
    def test_every_control_of_the_main_window_is_announced(self):
        for keys, role, name, facts in WALK:
            with self.subTest(keys=keys, focus=name or role):
                if keys:
                    self.desktop.key(*keys)
                self.program.wait_focus(name, role)
                self.assertSays(facts, f"{role} {name!r}")

    def test_help_and_banner_windows_are_announced(self):
        self.orca.said_since_last()
        self.program.click(self.program.find("Ratio Help", "push button"))
        self.program.wait_focus("Close", "push button")
        self.assertSays(["Distance Ratio Help", "The distance ratio detirmines", "Riga is on tile 48",
                         Control("Close", "push button")], "the help window")
        self.program.click(self.program.find("Hidden box", "text"))
        self.program.wait_focus("Hidden box", "text")
        self.orca.said_since_last()
        self.desktop.type("Tarvosk")
        self.program.window(BANNER_TITLE)
        self.assertSays([BANNER_TITLE, "Five copies of a little figure"], "the banner window")


if __name__ == "__main__":
    unittest.main()
