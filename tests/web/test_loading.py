"""The page opened from disk and from a static server, offline, and on a phone's narrow screen:
it works the same everywhere and asks for nothing outside its folder."""

import os
import unittest

from selenium.webdriver.common.by import By

from page import PAGE_DIR, PageTest, RecordingHandler, example


class LoadingTest(PageTest):
    def resources(self):
        return self.driver.execute_script(
            "return performance.getEntriesByType('resource').map((entry) => entry.name)")

    def calculates_example_a(self):
        case = example("A")
        self.enter_city(case)
        self.click("CalcStat")
        self.assertEqual(self.text("PercentBox"), case["results"]["PercentBox"])
        self.assertEqual(self.text("TroopBox"), case["results"]["TroopBox"])


# (control, left and top in twips inside the window's client area, width, height): the
# desktop window's places, frames' offsets added.
PLACES = [
    ("Normal", 2400, 120, 1335, 285),
    ("AItile", 2400, 840, 1335, 315),
    ("cmdDistance", 3960, 2280, 975, 255),
    ("CalcStat", 240, 3120, 1095, 375),
    ("PercentBox", 4080, 3120, 855, 405),
    ("nFlip", 120 + 1440, 4080 + 360, 855, 375),
    ("ScrollValue", 120 + 120, 4080 + 840, 4575, 255),
    ("Command3", 120 + 3120, 5520 + 2040, 1335, 375),
]


class Served(LoadingTest):
    def test_the_controls_stand_at_the_desktop_windows_places_scaled(self):
        self.click("cmdDistance")
        client = self.driver.find_element(By.CSS_SELECTOR, "#cFlip .client").rect
        scale = client["width"] / 342
        self.assertGreaterEqual(scale, 1.0)
        for name, left, top, width, height in PLACES:
            with self.subTest(control=name):
                box = self.find(name).rect
                # A frame's one-pixel border shifts what it holds by that pixel.
                for got, twips in ((box["x"] - client["x"], left), (box["y"] - client["y"], top),
                                   (box["width"], width), (box["height"], height)):
                    self.assertAlmostEqual(got / scale, twips / 15, delta=1.5)

    def test_served_it_asks_only_for_its_own_files(self):
        self.calculates_example_a()
        self.click("cmdDistance")
        self.click("Command3")
        self.click("sampleFormCommand1")
        folder = self.url.rsplit("/", 1)[0] + "/"
        self.assertEqual([name for name in self.resources() if not name.startswith(folder)], [])
        files = set(os.listdir(PAGE_DIR))
        asked = {path.lstrip("/").split("?")[0] for path in RecordingHandler.requested}
        self.assertLessEqual(asked, files)
        self.assertIn("sample.jpg", asked)


class FromDisk(LoadingTest):
    from_disk = True

    def test_from_disk_it_works_and_reads_only_its_folder(self):
        self.assertTrue(self.url.startswith("file://"))
        self.calculates_example_a()
        self.click("Command1")
        self.assertTrue(self.dialog_open("Form2"))
        folder = "file://" + PAGE_DIR + "/"
        self.assertEqual([name for name in self.resources() if not name.startswith(folder)], [])


class PhoneScreen(LoadingTest):
    window_size = (390, 844)

    def test_the_window_fits_the_narrow_screen_and_works_there(self):
        width = self.driver.execute_script("return document.documentElement.clientWidth")
        self.assertLessEqual(
            self.driver.execute_script("return document.documentElement.scrollWidth"), width)
        main = self.find("cFlip").rect
        self.assertLessEqual(main["x"] + main["width"], width)
        # The desktop's places, scaled: the entries right of their captions, the options in a
        # column right of the entries.
        self.assertLess(self.find("Label14").rect["x"], self.find("Normal").rect["x"])
        self.assertLess(self.find("Normal").rect["x"], self.find("CityStatus_0").rect["x"])
        self.calculates_example_a()
        for window, opener in (("Form2", "Command1"), ("chartForm", "cmdChart")):
            self.click(opener)
            box = self.find(window).rect
            self.assertGreaterEqual(box["x"], 0)
            self.assertLessEqual(box["x"] + box["width"], width, window)


if __name__ == "__main__":
    unittest.main()
