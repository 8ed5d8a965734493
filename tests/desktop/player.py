"""A player at the main window: clicks into boxes, types, picks from the tile list."""

import desktop


class Player:
    def __init__(self, test_case, program):
        self.test = test_case
        self.program = program
        self.desktop = program.desktop

    def box(self, name):
        return self.program.find(name, "text")

    def replace(self, name, text):
        """Clicks into a box, selects what it holds and types over it."""
        self.program.click(self.box(name))
        self.program.wait_focus(name, "text")
        self.desktop.key("ctrl+a")
        if text:
            self.desktop.type(text)
        else:
            self.desktop.key("BackSpace")
        self.program.wait_text(name, text)

    def press_into(self, name, keys, press):
        """Clicks into a box, selects what it holds and presses keys over it with press, such as
        desktop.keypad."""
        self.program.click(self.box(name))
        self.program.wait_focus(name, "text")
        self.desktop.key("ctrl+a")
        press(keys)

    def context_menu(self, name):
        """Right-clicks into a box and returns its context menu once it shows."""
        events = desktop.Events("object:state-changed:showing")
        try:
            self.desktop.click(*desktop.centre(self.box(name)), button=3)
            return events.wait(
                lambda node: desktop.role_of(node) == "popup menu" and desktop.showing(node), what="the context menu"
            )
        finally:
            events.close()

    def tile_field(self):
        return self.program.find("City tiles under AI control", "text")

    def pick_tiles(self, row):
        """Opens the tile list from the keyboard and picks a row with the arrow keys and Return."""
        self.program.click(self.tile_field())
        self.desktop.key("alt+Down")
        desktop.wait_for(lambda: desktop.showing(self.program.find(str(row), "list item")), what="the tile list open")
        self.desktop.key("Home", *(["Down"] * row), "Return")
        desktop.wait_for(lambda: desktop.text_of(self.tile_field()) == str(row), what=f"row {row} picked")

    def choose(self, caption):
        option = self.program.find(caption, "radio button")
        self.program.click(option)
        desktop.wait_for(lambda: option.getState().contains(desktop.atspi().STATE_CHECKED), what=f"{caption} selected")

    def click(self, caption):
        self.program.click(self.program.find(caption, "push button"))

    def enter_city(self, normal, garrisons, resisting, tiles, ai_culture, your_culture, ratio, options=()):
        self.replace("Non-Resisting Foreigners", normal)
        self.replace("Resisting Foreigners", resisting)
        if tiles is not None:
            self.pick_tiles(tiles)
        self.replace("Total AI Culture", ai_culture)
        self.replace("Your Total Culture", your_culture)
        self.replace("Garrisoned Units", garrisons)
        self.replace("Distance Ratio", ratio)
        for caption in options:
            self.choose(caption)

    def results(self):
        """The texts of the percentage, the garrison and the cumulative box."""
        return (
            self.program.text("Flip Risk Percentage"),
            self.program.text("Required Garrison"),
            self.program.text("Cumulative Flip Chance"),
        )

    def wait_results(self, percent, garrison):
        self.program.wait_text("Flip Risk Percentage", percent)
        self.test.assertEqual(self.results(), (percent, garrison, percent))

    def warning(self, timeout=5.0):
        """The warning box on the screen, once it is there."""
        return self.program.window("Tarvosk II: Quennith", timeout=timeout)

    def warning_text(self, box):
        return " ".join(node.name for node in self.program.find_all(role="label", within=box) if node.name)
