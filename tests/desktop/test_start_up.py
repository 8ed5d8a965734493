"""What the program loads before its main window is first drawn, on a real desktop."""

import unittest

import desktop
from player import Player

# The image decoders and the libraries that only they need. A later window may load them when it
# shows its picture; the main window's first frame must not wait for them.
DECODER_PARTS = ("/imageformats/", "libjpeg", "libQt6Svg")


def mapped_decoders(pid):
    """The decoder files mapped into the process."""
    with open(f"/proc/{pid}/maps") as maps:
        paths = {fields[5] for fields in (line.split(None, 5) for line in maps) if len(fields) == 6}
    return sorted(path.strip() for path in paths if any(part in path for part in DECODER_PARTS))


class StartUp(desktop.DesktopTest):
    def test_first_frame_loads_no_image_decoder_and_the_sample_loads_its_own(self):
        pid = self.program.process.pid
        # The program is started once its main window is on the screen with the focus in it,
        # so its first frame has been drawn; the desktop's screenshot shows it drawn.
        x, y, width, height = desktop.extents(self.program.find("Calculate", "push button"))
        desktop.wait_for(lambda: len(set(self.desktop.screenshot().region(x, y, width, height))) > 1,
                         what="the Calculate button drawn")
        self.assertEqual(mapped_decoders(pid), [])

        player = Player(self, self.program)
        player.click("Find Ratio")
        player.click("View Sample")
        self.program.wait_focus("Close Sample", "push button")
        # The sample map is a JPEG: its window brings the decoder that the first frame did without.
        self.assertTrue(any("libjpeg" in path for path in mapped_decoders(pid)), mapped_decoders(pid))


if __name__ == "__main__":
    unittest.main()
