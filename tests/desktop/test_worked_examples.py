"""The worked examples, typed and clicked on a real desktop, with a point and with a decimal comma."""

import unittest

import desktop
import worked_examples
from player import Player
from worked_examples import BOXES, WORKED_EXAMPLES


class WorkedExamples(desktop.DesktopTest):
    separator = "."

    def shown(self, text):
        return worked_examples.shown(text, self.separator)

    def test_each_case_gives_its_texts(self):
        for number, case in enumerate(WORKED_EXAMPLES["cases"]):
            with self.subTest(case=case["name"]):
                if number > 0:
                    self.program.quit()
                    self.program = self.desktop.start(self.locale)
                player = Player(self, self.program)
                player.enter_city(*worked_examples.city(case, self.separator))
                player.click("Calculate")
                player.wait_results(*worked_examples.results(case, self.separator))

    def test_panel_gives_distances_and_passes_its_ratio_on(self):
        player = Player(self, self.program)
        player.click("Find Ratio")
        use_ratio = self.program.find("Use Ratio", "push button")
        panel = WORKED_EXAMPLES["panel"]
        for step in panel["steps"]:
            with self.subTest(box=step["box"], count=step["text"]):
                player.replace(BOXES[step["box"]], step["text"])
                self.program.wait_text(BOXES["tbxdistance"], self.shown(step["tbxdistance"]))
                for box in ("tbxDistanceAI", "tbxDistanceRatio", "dRatio"):
                    self.assertEqual(self.program.text(BOXES[box]), self.shown(step[box]), box)
                self.assertEqual(desktop.enabled(use_ratio), step["cmdOK"])
        # The passed ratio is the one the calculation uses: the example with it, ratio untyped.
        case = worked_examples.example(panel["example"])
        self.assertEqual(self.program.text(BOXES["dRatio"]), self.shown(case["entries"]["dRatio"]))
        for box, text in worked_examples.typed(case, self.separator, but=["dRatio"]):
            player.replace(box, text)
        player.pick_tiles(case["picks"]["AItile"])
        player.click("Calculate")
        player.wait_results(*worked_examples.results(case, self.separator))


class WorkedExamplesWithDecimalComma(WorkedExamples):
    locale = "de_DE.UTF-8"
    separator = ","


if __name__ == "__main__":
    unittest.main()
