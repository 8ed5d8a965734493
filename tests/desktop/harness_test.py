"""The desktop harness's own parts that need no desktop: what it reads from Orca's log and the X
tools, what it writes for Xorg, how it names evidence, waits, and exits for a class it skipped,
and the worked examples as it types them. Run by CTest with the unit tests."""

import contextlib
import io
import os
import subprocess
import sys
import tempfile
import textwrap
import time
import unittest
from types import SimpleNamespace
from unittest import mock

from PIL import Image

import accessibility
import evidence
import pictures
import run_class
import screen_reader
import window_manager
import worked_examples
import x_input
import x_server
from screen_reader import Control, Group, heard
from waiting import wait_for


class PhraseMatchers(unittest.TestCase):
    def test_facts_heard_as_either_orca_words_them(self):
        cases = [
            # fact, what Orca said, heard
            (Control("Calculate", "push button"), "Calculate push button", True),
            (Control("Calculate", "push button"), "Calculate button.", True),
            (Control("Calculate", "push button"), "Calculate buttons", False),
            (Control("Calculate", "push button"), "Find Ratio push button", False),
            (Control("No", "radio button", "City culture No"), "No City culture No radio button", True),
            (Control("No", "radio button", "City culture No"), "No radio button not selected", True),
            (Control("No", "radio button", "City culture No"), "No Other name radio button", False),
            (Control("Distance Ratio", "text"), "Distance Ratio text 0.75", True),
            (Control("Distance Ratio", "text"), "Distance Ratio textual", False),
            (Group("City Status"), "WLTKD radio button city status", True),
            (Group("City Status"), "WLTKD radio button", False),
            ("Flip Risk Percentage 7.0625", "Flip Risk Percentage 7.0625, Required Garrison 9.5", True),
            ("Flip Risk Percentage 7.0625", "Flip Risk Percentage 7.06", False),
        ]
        for fact, said, expected in cases:
            with self.subTest(fact=fact, said=said):
                self.assertEqual(heard(fact, said), expected)

    def test_utterances_are_read_whole_from_the_log(self):
        log = textwrap.dedent("""\
            12:00:01 - INFO: SPEECH OUTPUT: 'Tarvosk II - Quennith v1.01 frame' {'voice': 'default'}
            12:00:01 - INFO: other line 'not said'
            12:00:02 - INFO: SPEECH OUTPUT: 'Flip Risk Percentage 7.0625,
                              Required Garrison 9.5' {}
            12:00:03 - INFO: SPEECH OUTPUT: '' {}
            """)
        self.assertEqual(
            screen_reader.utterances(log),
            ["Tarvosk II - Quennith v1.01 frame", "Flip Risk Percentage 7.0625, Required Garrison 9.5", ""],
        )

    def test_orca_counts_as_started_once_it_hears_windows_and_focus(self):
        cases = [
            ({"windowactivate", "objectstatechanged"}, True),
            ({"windowactivate", "objectstatechangedfocused"}, True),
            ({"windowactivate"}, False),
            ({"objectstatechangedfocused", "documentloadcomplete"}, False),
            (set(), False),
        ]
        for events, expected in cases:
            with self.subTest(events=events):
                self.assertEqual(screen_reader.hears_windows_and_focus(events), expected)


class ClassExitCode(unittest.TestCase):
    """run_class.py's exit code, for a class of a test file of its own."""

    CLASSES = textwrap.dedent("""\
        import unittest

        class Passes(unittest.TestCase):
            def test_one(self):
                pass

        class AllSkipped(unittest.TestCase):
            @unittest.skip("no Orca")
            def test_one(self):
                pass

            @unittest.skip("no Orca")
            def test_two(self):
                pass

        class SkippedAsAClass(unittest.TestCase):
            @classmethod
            def setUpClass(cls):
                raise unittest.SkipTest("another Orca of this user is running")

            def test_one(self):
                pass

        class SomeSkipped(unittest.TestCase):
            def test_one(self):
                pass

            @unittest.skip("no Orca")
            def test_two(self):
                pass

        class Fails(unittest.TestCase):
            def test_one(self):
                self.fail("as it should")

            @unittest.skip("no Orca")
            def test_two(self):
                pass
        """)

    def setUp(self):
        folder = tempfile.mkdtemp(prefix="tarvosk-harness-")
        self.addCleanup(lambda: subprocess.run(["rm", "-rf", folder], check=True))
        self.file = os.path.join(folder, "sample_classes.py")
        with open(self.file, "w") as out:
            out.write(self.CLASSES)
        sys.path.insert(0, folder)
        self.addCleanup(sys.path.remove, folder)
        self.addCleanup(sys.modules.pop, "sample_classes", None)

    def test_a_class_that_checked_nothing_does_not_pass(self):
        cases = [("Passes", 0), ("AllSkipped", 77), ("SkippedAsAClass", 77), ("SomeSkipped", 0), ("Fails", 1)]
        for class_name, code in cases:
            with self.subTest(class_name=class_name), contextlib.redirect_stderr(io.StringIO()):
                self.assertEqual(run_class.main(self.file, class_name), code)


class XServerSettings(unittest.TestCase):
    def test_xorg_screen_holds_every_monitor(self):
        cases = [
            ([(1024, 768, 0, 0)], "Virtual 1024 768"),
            ([(1280, 1024, 0, 0), (1024, 768, 1280, 0)], "Virtual 2304 1024"),
            ([(800, 600, 0, 0), (800, 600, 0, 600)], "Virtual 800 1200"),
        ]
        for monitors, virtual in cases:
            with self.subTest(monitors=monitors):
                config = x_server.xorg_config(monitors)
                self.assertIn(f"  {virtual}\n", config)
                self.assertIn(' Driver "dummy"\n', config)
                # Each section opened is closed, in order: Device, Monitor, Screen with its Display.
                words = [line.split()[0] for line in config.splitlines() if "Section" in line]
                self.assertEqual(words, ["Section", "EndSection"] * 2 + ["Section", "SubSection", "EndSubSection",
                                                                           "EndSection"])

    def test_xrandr_gives_each_output_its_monitor(self):
        self.assertEqual(
            x_server.xrandr_commands([(1280, 1024, 0, 0), (1024, 768, 1280, 0)]),
            [
                ["xrandr", "--addmode", "DUMMY1", "1024x768"],
                ["xrandr", "--output", "DUMMY0", "--mode", "1280x1024", "--pos", "0x0",
                 "--output", "DUMMY1", "--mode", "1024x768", "--pos", "1280x0"],
            ],
        )


class ToolOutputs(unittest.TestCase):
    XWININFO = textwrap.dedent("""\
        xwininfo: Window id: 0x400007 "Tarvosk II - Quennith v1.01"

          Absolute upper-left X:  361
          Absolute upper-left Y:  47
          Relative upper-left X:  0
          Width: 342
          Height: 358
        """)

    def test_frame_adds_the_window_managers_extents(self):
        fields = window_manager.xwininfo_fields(self.XWININFO)
        self.assertEqual(window_manager.upper_left(fields), (361, 47))
        extents = window_manager.cardinals("_NET_FRAME_EXTENTS(CARDINAL) = 1, 2, 20, 4")
        self.assertEqual(window_manager.framed(fields, extents), (360, 27, 345, 382))

    def test_work_area_numbers(self):
        self.assertEqual(window_manager.cardinals("_NET_WORKAREA(CARDINAL) = 0, 24, 1024, 744"), (0, 24, 1024, 744))

    def test_keys_by_code(self):
        self.assertEqual(x_input.keypad_codes("0.75"), ["90", "91", "79", "84"])
        self.assertEqual(x_input.number_row_codes("1290"), ["10", "11", "18", "19"])
        with self.assertRaises(KeyError):
            x_input.keypad_codes(",")

    def test_pointer_place(self):
        fields = x_input.shell_fields("X=12\nY=340\nSCREEN=0\nWINDOW=1234\n")
        self.assertEqual((fields["X"], fields["Y"]), ("12", "340"))

    def test_roles_in_one_version_s_words(self):
        for name, expected in [("button", "push button"), ("push button", "push button"), ("text", "text")]:
            self.assertEqual(accessibility.role_name(name), expected)


class Pictures(unittest.TestCase):
    def test_pixels_read_in_rgb_whatever_the_pictures_mode(self):
        # ImageMagick writes a screen of few colours as a palette or grey PNG. Colours of the web
        # palette, which a palette picture keeps exactly.
        rgb = Image.new("RGB", (4, 3), (0, 51, 102))
        rgb.putpixel((3, 2), (204, 102, 51))
        for mode in ("RGB", "P", "RGBA"):
            with self.subTest(mode=mode):
                png = io.BytesIO()
                rgb.convert(mode).save(png, "PNG")
                shot = pictures.Screenshot(png.getvalue())
                self.assertEqual((shot.width, shot.height), (4, 3))
                self.assertEqual(shot.pixel(3, 2), (204, 102, 51))
                self.assertEqual(shot.region(2, 1, 2, 2), [(0, 51, 102)] * 3 + [(204, 102, 51)])
        grey = io.BytesIO()
        Image.new("L", (2, 2), 128).save(grey, "PNG")
        self.assertEqual(pictures.Screenshot(grey.getvalue()).pixel(1, 1), (128, 128, 128))


class Evidence(unittest.TestCase):
    def test_folder_names(self):
        cases = [
            ("test_keys.TypedTiles.test_typed_text", "TypedTiles.test_typed_text"),
            ("test_keys.TypedTiles.test_typed_text (finish='Tab')", "TypedTiles.test_typed_text_(finish=_Tab_)"),
            ("test_keypad.Keypad.test_x (box='AI capital NE/SW axis')", "Keypad.test_x_(box=_AI_capital_NE_SW_axis_)"),
            ("m.C.test (" + "x" * 300 + ")", ("C.test_(" + "x" * 300)[:200]),
        ]
        for test_id, folder in cases:
            with self.subTest(test_id=test_id):
                self.assertEqual(evidence.folder_name(test_id), folder)

    def test_a_screen_reader_failure_leaves_what_orca_got_and_said(self):
        log = "12:00:01 - OBJECT EVENT: window:activate\n12:00:02 - SPEECH OUTPUT: 'Close push button.'{}\n"

        class HearingCase(unittest.TestCase):
            orca = SimpleNamespace(log=lambda: log)

            def test_it(self):
                pass

        class PlainCase(unittest.TestCase):
            def test_it(self):
                pass

        desktop = SimpleNamespace(env={}, last_program=None, window_manager=None)
        with tempfile.TemporaryDirectory() as failures, \
                mock.patch.object(evidence, "FAILURES", failures), \
                mock.patch.object(evidence.session, "current", lambda: desktop), \
                mock.patch.object(evidence, "take_png", lambda env: b""), \
                mock.patch.object(evidence, "tree_dump", lambda deadline: ""), \
                contextlib.redirect_stderr(io.StringIO()):
            cases = [
                (HearingCase("test_it"), {"orca-debug.log": log, "orca-speech.txt": "Close push button.\n"}),
                (PlainCase("test_it"), {}),
            ]
            for case, left in cases:
                with self.subTest(case=type(case).__name__):
                    evidence.leave_evidence(case)
                    folder = os.path.join(failures, evidence.folder_name(case.id()))
                    found = {}
                    for name in os.listdir(folder):
                        if name.startswith("orca"):
                            with open(os.path.join(folder, name)) as out:
                                found[name] = out.read()
                    self.assertEqual(found, left)


class Waiting(unittest.TestCase):
    def test_answers_the_first_true_value(self):
        answers = iter([None, 0, "", "found", "later"])
        self.assertEqual(wait_for(lambda: next(answers), timeout=5), "found")

    def test_names_what_it_waited_for_and_the_last_desktop_error(self):
        def probe():
            raise subprocess.CalledProcessError(1, ["xwininfo"])

        with self.assertRaisesRegex(AssertionError, r"timed out waiting for the window \(.*xwininfo"):
            wait_for(probe, timeout=0.2, what="the window")

    def test_a_probes_own_error_ends_the_wait_at_once(self):
        def probe():
            raise ValueError("a mistake in the probe")

        begun = time.monotonic()
        with self.assertRaisesRegex(ValueError, "a mistake"):
            wait_for(probe, timeout=30)
        self.assertLess(time.monotonic() - begun, 5)


class WorkedExamplesAsTyped(unittest.TestCase):
    def test_every_case_has_what_the_tests_read(self):
        captions = {"CityCulture": {"Yes", "No"}, "CityStatus": {"WLTKD", "Normal", "Rioting"}}
        for case in worked_examples.WORKED_EXAMPLES["cases"]:
            with self.subTest(case=case["name"]):
                self.assertEqual(set(case["entries"]), set(worked_examples.ENTRY_ORDER))
                self.assertIn(case["picks"]["AItile"], range(21))
                for group, caption in case["picks"].items():
                    if group != "AItile":
                        self.assertIn(caption, captions[group])
                self.assertEqual(set(case["results"]), {"PercentBox", "TroopBox", "nFlip"})
                self.assertEqual(case["results"]["nFlip"], case["results"]["PercentBox"])
                turns = [chance["turn"] for chance in case["cumulative"]]
                self.assertEqual(turns, sorted(set(turns)))
                self.assertTrue(all(1 <= turn <= 100 for turn in turns))
        for step in worked_examples.WORKED_EXAMPLES["panel"]["steps"]:
            self.assertIn(step["box"], worked_examples.BOXES)

    def test_case_as_the_player_types_it(self):
        case = {
            "entries": {"Normal": "7", "Garrisons": "6", "Resister": "5", "AICulture": "4000",
                        "YourCulture": "300", "dRatio": "0.5"},
            "picks": {"AItile": 4, "CityStatus": "Rioting"},
            "results": {"PercentBox": "-9.25", "TroopBox": "8.5", "nFlip": "-9.25"},
        }
        self.assertEqual(worked_examples.city(case, ","), ("7", "6", "5", 4, "4000", "300", "0,5", ("Rioting",)))
        self.assertEqual(worked_examples.results(case, ","), ("-9,25", "8,5"))
        self.assertEqual(
            worked_examples.typed(case, but=["dRatio"]),
            [("Non-Resisting Foreigners", "7"), ("Resisting Foreigners", "5"), ("Total AI Culture", "4000"),
             ("Your Total Culture", "300"), ("Garrisoned Units", "6")],
        )


if __name__ == "__main__":
    unittest.main()
