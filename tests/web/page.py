"""Drives the calculator's page in a real Chromium, as a person does: keys and clicks through
Selenium, results read from the page, names and roles read from Chromium's accessibility tree.

`PageTest` starts one Chromium per test class (in the class's `languages`) and opens a fresh page
for every test, served from a loopback server of its own, or from disk where `from_disk` is set.
The page is TARVOSK_PAGE_DIR/index.html.
"""

import functools
import http.server
import json
import os
import shutil
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

PAGE_DIR = os.path.abspath(os.environ.get("TARVOSK_PAGE_DIR", "build/web"))
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "worked_examples.json")
TIMEOUT = 10.0

with open(DATA, encoding="utf-8") as data:
    WORKED = json.load(data)


def example(name):
    return next(case for case in WORKED["cases"] if case["name"] == name)


class RecordingHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the page's folder and remembers every path asked for."""

    requested = []

    def log_message(self, *args):
        pass

    def do_GET(self):
        RecordingHandler.requested.append(self.path)
        super().do_GET()


class PageServer:
    """A static server on loopback for the page's folder, as any static server would serve it."""

    def __init__(self):
        handler = functools.partial(RecordingHandler, directory=PAGE_DIR)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    @property
    def url(self):
        return f"http://127.0.0.1:{self.server.server_address[1]}/index.html"

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


def start_chromium(languages, width, height):
    profile = tempfile.mkdtemp(prefix="tarvosk-web-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--disable-gpu", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 f"--user-data-dir={profile}", f"--window-size={width},{height}",
                 f"--lang={languages.split(',')[0]}"):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.add_experimental_option("prefs", {"intl.accept_languages": languages})
    # A desktop window is never narrower than 500 pixels: a phone's screen is emulated.
    if width < 500:
        options.add_experimental_option("mobileEmulation", {"deviceMetrics": {
            "width": width, "height": height, "pixelRatio": 3.0, "touch": True}})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    return driver, profile


def wait_for(condition, what, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.02)


class PageTest(unittest.TestCase):
    languages = "en-US,en"
    from_disk = False
    window_size = (1280, 800)

    @classmethod
    def setUpClass(cls):
        cls.server = PageServer()
        cls.driver, cls.profile = start_chromium(cls.languages, *cls.window_size)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.stop()
        shutil.rmtree(cls.profile, ignore_errors=True)

    def setUp(self):
        RecordingHandler.requested.clear()
        self.url = ("file://" + os.path.join(PAGE_DIR, "index.html") if self.from_disk
                    else self.server.url)
        self.driver.get(self.url)
        wait_for(lambda: self.driver.execute_script("return document.body.dataset.ready"),
                 "the page to be ready")

    # What a person does.

    def click(self, name):
        self.find(name).click()

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def chord(self, modifier, key):
        ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()

    def replace(self, name, text):
        """Clicks into a box, selects what it holds and types the text over it."""
        self.click(name)
        self.chord(Keys.CONTROL, "a")
        self.keys(text if text else Keys.DELETE)

    def pick_tiles(self, tiles):
        """Picks a row of the tile list with its keys: Home picks "0", the first row after the
        list's caption, which is no pick."""
        self.find("AItile").send_keys(Keys.HOME)
        if tiles:
            self.find("AItile").send_keys(*[Keys.DOWN] * tiles)
        wait_for(lambda: self.text("AItile") == str(tiles), f"the tile list at {tiles}")

    def option(self, group, caption):
        return self.driver.find_element(
            By.XPATH, f"//input[@name='{group}'][normalize-space(parent::label)='{caption}']")

    def choose(self, group, caption):
        self.option(group, caption).click()

    def enter_city(self, case, decimal="."):
        """Types a worked example's entries and picks its options, as the player does."""
        for name, text in case["entries"].items():
            self.replace(name, text.replace(".", decimal))
        picks = case["picks"]
        if "AItile" in picks:
            self.pick_tiles(picks["AItile"])
        for group in ("CityCulture", "CityStatus"):
            if group in picks:
                self.choose(group, picks[group])

    def slide_to(self, turn):
        """Moves the turn slider with its keys: Home to turn 1, then Right."""
        slider = self.find("ScrollValue")
        slider.send_keys(Keys.END if turn == 100 else Keys.HOME)
        if turn < 100:
            slider.send_keys(*[Keys.RIGHT] * (turn - 1))

    # What the page shows.

    def find(self, name):
        return self.driver.find_element(By.ID, name)

    def text(self, name):
        element = self.find(name)
        if element.tag_name in ("input", "select"):
            return element.get_property("value")
        return element.get_property("textContent")

    def focused(self):
        return self.driver.switch_to.active_element.get_attribute("id")

    def wait_focus(self, name):
        wait_for(lambda: self.focused() == name, f"the focus in {name} (it is in {self.focused()!r})")

    def wait_text(self, name, expected):
        wait_for(lambda: self.text(name) == expected,
                 f"{name} to show {expected!r} (it shows {self.text(name)!r})")

    def announced(self):
        return self.text("announcer")

    def wait_announced(self, expected):
        wait_for(lambda: self.announced() == expected,
                 f"the announcement {expected!r} (last: {self.announced()!r})")

    def dialog_open(self, name):
        return self.driver.execute_script("return document.getElementById(arguments[0]).open", name)

    def ax(self, selector):
        """Chromium's accessibility node of the element: its role, name and description."""
        root = self.driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})["root"]["nodeId"]
        node = self.driver.execute_cdp_cmd("DOM.querySelector",
                                           {"nodeId": root, "selector": selector})["nodeId"]
        tree = self.driver.execute_cdp_cmd("Accessibility.getPartialAXTree",
                                           {"nodeId": node, "fetchRelatives": False})
        found = tree["nodes"][0]

        def value(key):
            return found.get(key, {}).get("value", "")

        return {"role": value("role"), "name": value("name"), "description": value("description"),
                "ignored": found.get("ignored", False)}

    def full_ax_tree(self):
        return self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
