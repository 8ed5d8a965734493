"""The screen's pixels: the root window taken with ImageMagick's import, read with Pillow."""

import io
import subprocess

from PIL import Image


def take_png(env, timeout=20):
    """The root window of the display in env as a PNG file's bytes."""
    return subprocess.run(
        ["import", "-window", "root", "-silent", "png:-"], env=env, capture_output=True, timeout=timeout, check=True
    ).stdout


class Screenshot:
    """A picture of the screen, read pixel by pixel in RGB."""

    def __init__(self, png):
        self.png = png
        # ImageMagick writes a screen of few colours as a palette or grey picture.
        self._image = Image.open(io.BytesIO(png)).convert("RGB")
        self.width, self.height = self._image.size

    def pixel(self, x, y):
        """(red, green, blue) at screen position x, y."""
        return self._image.getpixel((x, y))

    def region(self, x, y, width, height):
        """Every pixel of a rectangle, row by row."""
        return list(self._image.crop((x, y, x + width, y + height)).getdata())
