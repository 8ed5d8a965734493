"""The window memory soak (tests/ui/memory_soak_test.cpp) on the real X desktop: only where a
window system shows the windows' icons does Qt make pixmaps of them, which is where a window made
afresh for each showing used to grow the memory."""

import os
import subprocess
import unittest

import desktop

SOAK = os.environ.get("TARVOSK_MEMORY_SOAK", "build/tests/ui/memory_soak_test")


class MemorySoak(unittest.TestCase):
    def test_resident_memory_stays_flat_over_thousands_of_showings(self):
        env = dict(desktop.shared_desktop().env, QT_QPA_PLATFORM="xcb")
        done = subprocess.run(
            [os.path.abspath(SOAK), "-maxwarnings", "0"], env=env, capture_output=True, text=True, timeout=540
        )
        # Qt Test's own lines, without the window system's chatter.
        report = "\n".join(line for line in done.stdout.splitlines() if not line.startswith("QWARN"))
        print(report)
        self.assertEqual(done.returncode, 0, report)


if __name__ == "__main__":
    unittest.main()
