"""The fixed layout and the hidden box under a desktop's platform theme, its font and its colour
schemes, switched while the program runs."""

import os
import subprocess
import tempfile
import unittest

import desktop
from player import Player

QT6CT = {"QT_QPA_PLATFORMTHEME": "qt6ct"}
# The desktop's font as a qt6ct user sets it: larger and wider than the layout's own.
DESKTOP_FONT = "DejaVu Sans,12,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
SCHEMES = "/usr/share/qt6ct/colors"
# QPalette's colour roles in the order of a scheme file's lists; Button is the face.
BUTTON_ROLE = 1

# The hidden box, from the "Calculate" button that stands above it: 8 px right, 32 px down.
HIDDEN_BOX_OFFSET = (8, 32)
HIDDEN_BOX_SIZE = (49, 19)


def loaded_libraries(pid, part):
    """The shared objects a process has mapped whose file names hold part."""
    with open(f"/proc/{pid}/maps") as maps:
        paths = {line.split()[-1] for line in maps if "/" in line}
    return sorted(path for path in paths if part in os.path.basename(path))


def sets_application_font(library):
    """Whether a library calls (Gui)Application::setFont, the only way a theme's font outranks the
    one an application sets itself; a theme that only offers its font as its default does not."""
    symbols = subprocess.run(["nm", "-D", "--undefined-only", library], capture_output=True, text=True, check=True).stdout
    return any(name in symbols for name in ("_ZN12QApplication7setFont", "_ZN15QGuiApplication7setFont"))


def write_qt6ct(test_desktop, **appearance):
    """qt6ct's settings: the style stays Fusion, as on the plain platform, so that only the font
    and the colours differ. Written whole and renamed into place: qt6ct watches its directory."""
    folder = os.path.join(test_desktop.env["XDG_CONFIG_HOME"], "qt6ct")
    os.makedirs(folder, exist_ok=True)
    lines = ["[Appearance]", "style=Fusion"]
    lines += [f"{key}={value}" for key, value in appearance.items()]
    lines += ["", "[Fonts]", f'general="{DESKTOP_FONT}"', f'fixed="{DESKTOP_FONT}"', ""]
    with tempfile.NamedTemporaryFile("w", dir=test_desktop.home, delete=False) as staged:
        staged.write("\n".join(lines))
    os.replace(staged.name, os.path.join(folder, "qt6ct.conf"))


def read_scheme(path):
    """A qt6ct colour scheme: {"active_colors": [...], ...} of "#aarrggbb" texts."""
    groups = {}
    with open(path) as scheme:
        for line in scheme:
            key, _, value = line.strip().partition("=")
            if key.endswith("_colors"):
                groups[key] = [colour.strip() for colour in value.split(",")]
    return groups


def rgb(colour):
    """ "#aarrggbb" as (red, green, blue)."""
    return tuple(int(colour[i : i + 2], 16) for i in (3, 5, 7))


def face_colours(groups):
    return rgb(groups["active_colors"][BUTTON_ROLE]), rgb(groups["inactive_colors"][BUTTON_ROLE])


class HiddenBoxChecks:
    """Types into the hidden box, selects in it three ways and looks at the screen each time."""

    def hidden_box(self):
        x, y, _, _ = desktop.extents(self.program.find("Calculate", "push button"))
        return (x + HIDDEN_BOX_OFFSET[0], y + HIDDEN_BOX_OFFSET[1], *HIDDEN_BOX_SIZE)

    def background(self):
        """A point of the window's background just left of the box."""
        x, y, _, height = self.hidden_box()
        return self.desktop.screenshot().pixel(x - 4, y + height // 2)

    def assert_unseen(self, face, how):
        x, y, width, height = self.hidden_box()
        desktop.settle()
        shown = self.desktop.screenshot().region(x, y, width, height)
        off = sorted({pixel for pixel in shown if pixel != face})
        self.assertEqual(off, [], f"the hidden box shows colours other than the face {face} after {how}")

    def type_and_select(self, face, text):
        x, y, width, height = self.hidden_box()
        self.desktop.click(x + width // 2, y + height // 2)
        self.desktop.key("End")
        self.desktop.type(text)
        self.assert_unseen(face, "typing")
        self.desktop.key("shift+Home")
        self.assert_unseen(face, "Shift+Home")
        self.desktop.key("End", "ctrl+a")
        self.assert_unseen(face, "Ctrl+A")
        self.desktop.drag((x + 1, y + height // 2), (x + width - 2, y + height // 2))
        self.assert_unseen(face, "a drag")

    def hidden_text(self):
        return [desktop.text_of(node) for node in self.program.find_all(role="text") if desktop.text_of(node)]

    def assert_unseen_inactive(self, inactive):
        """The window loses the activation to the help window: the inactive face, box and all."""
        self.program.click(self.program.find("Ratio Help", "push button"))
        self.program.window("Distance Ratio Help")
        desktop.wait_for(lambda: self.background() == inactive, what=f"the inactive face {inactive}")
        self.assert_unseen(inactive, "the window became inactive")


class HiddenBoxSelection(HiddenBoxChecks, desktop.DesktopTest):
    def test_selected_text_stays_the_face_colour(self):
        face = self.background()
        self.type_and_select(face, "hidden")
        self.assertIn("hidden", self.hidden_text())
        # The selection stays while the window is inactive; the plain palette's face is the same there.
        self.assert_unseen_inactive(face)


class ColourSchemeSwitch(HiddenBoxChecks, desktop.DesktopTest):
    extra_env = QT6CT

    def setUp(self):
        write_qt6ct(self.desktop, custom_palette="false")
        super().setUp()

    def switch_scheme(self, groups):
        path = os.path.join(self.desktop.home, "scheme.conf")
        with open(path, "w") as scheme:
            scheme.write("[ColorScheme]\n" + "".join(f"{key}={', '.join(colours)}\n" for key, colours in groups.items()))
        write_qt6ct(self.desktop, custom_palette="true", color_scheme_path=path)
        active, _ = face_colours(groups)
        # qt6ct reads its settings again some seconds after they change.
        desktop.wait_for(lambda: self.background() == active, timeout=20, what=f"the window on the new face {active}")

    def test_background_and_hidden_box_follow_each_scheme(self):
        self.type_and_select(self.background(), "hidden")
        dark = read_scheme(os.path.join(SCHEMES, "darker.conf"))
        # An inactive face of its own, so that the inactive colour group shows on the screen.
        dark["inactive_colors"][BUTTON_ROLE] = "#ff505058"
        light = read_scheme(os.path.join(SCHEMES, "airy.conf"))
        for name, groups in (("dark", dark), ("light", light)):
            with self.subTest(scheme=name):
                self.switch_scheme(groups)
                active, _ = face_colours(groups)
                self.assert_unseen(active, "the switch")
                self.type_and_select(active, "!")
        self.assertIn("hidden!!", self.hidden_text())

        self.switch_scheme(dark)
        self.assert_unseen_inactive(face_colours(dark)[1])


class LayoutUnderDesktopFont(desktop.DesktopTest):
    """Every caption as on the plain platform, with the panel shown, under qt6ct's 12 pt font."""

    def captions(self):
        found = []
        for role in ("label", "push button", "radio button", "combo box"):
            found += [node for node in self.program.find_all(role=role, within=self.program.main) if desktop.showing(node)]
        # The cumulative frame's caption belongs to its frame, not to the box of the same name.
        found += [
            node
            for node in self.program.find_all("Cumulative Flip Chance", within=self.program.main)
            if desktop.role_of(node) != "text"
        ]
        return found

    def picture(self):
        """Each caption's place and pixels, with the panel shown and the pointer out of the way."""
        self.desktop.key(*["Tab"] * 7, "space")
        # "Find Ratio" hands the focus to the panel's first box.
        self.program.wait_focus("AI capital NW/SE axis", "text")
        desktop.wait_for(lambda: desktop.showing(self.program.find("Use Ratio", "push button")), what="the panel")
        self.desktop.move(0, 0)
        desktop.settle(1.0)
        shot = self.desktop.screenshot()
        return {
            (desktop.role_of(node), node.name, desktop.extents(node)): shot.region(*desktop.extents(node))
            for node in self.captions()
        }

    def menu_item_height(self):
        """The height of an entry's context menu item, which the desktop's font sets."""
        menu = Player(self, self.program).context_menu("Non-Resisting Foreigners")
        height = desktop.extents(menu[0])[3]
        self.desktop.key("Escape")
        return height

    def test_captions_keep_their_pixels(self):
        plain = self.picture()
        plain_menu = self.menu_item_height()
        self.program.quit()
        write_qt6ct(self.desktop, custom_palette="false")
        self.program = self.desktop.start(self.locale, QT6CT)
        self.addCleanup(self.program.quit)
        themed = self.picture()
        theme = loaded_libraries(self.program.process.pid, "qt6ct")
        self.assertTrue(theme, "the qt6ct theme plugin is not loaded")
        # qt6ct 0.7 puts its font over the application's; 0.10 only offers it as the theme's default.
        font_reaches = any(sets_application_font(library) for library in theme)
        if font_reaches:
            # What the program leaves to the desktop takes the desktop's font.
            self.assertGreater(self.menu_item_height(), plain_menu)

        names = {name for _, name, _ in plain}
        for caption in ("Non-Resisting Foreigners", "Find Ratio", "Flip Risk Percentage", "Rioting", "Distance to AI Capital"):
            self.assertIn(caption, names)
        self.assertEqual(sorted(themed), sorted(plain), "captions moved or changed")
        changed = [key[:2] for key in plain if themed[key] != plain[key]]
        self.assertEqual(changed, [], "captions drawn differently under the desktop's font")
        if not font_reaches:
            names = ", ".join(os.path.basename(library) for library in theme)
            self.skipTest(f"no desktop font reaches the program: {names} never sets an application's font")


if __name__ == "__main__":
    unittest.main()
