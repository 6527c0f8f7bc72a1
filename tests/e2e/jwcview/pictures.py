"""Rendering jwcview's pictures to PNG and reading their pixels: shared by the
pixel checks of the pictures.

A renderer is "chromium" (headless Chromium, the browser people look with) or
"rsvg" (rsvg-convert, librsvg without a browser)."""
import os
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pngread import read_png  # noqa: E402

NS = "{http://www.w3.org/2000/svg}"
PROGRAMS = {"chromium": "chromium", "rsvg": "rsvg-convert"}


class Picture:
    """An SVG picture rendered to PNG, with the host's coordinates (y upward)
    mapped to pixels."""

    def __init__(self, svg, png, renderer):
        root = ET.parse(svg).getroot()
        self.root = root
        self.width, self.height = int(root.get("width")), int(root.get("height"))
        if os.path.exists(png):
            os.remove(png)
        if renderer == "chromium":
            subprocess.run(["chromium", "--headless", "--no-sandbox", "--disable-gpu",
                            "--hide-scrollbars", f"--window-size={self.width},{self.height}",
                            f"--screenshot={os.path.abspath(png)}",
                            "file://" + os.path.abspath(svg)],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           timeout=120)
        else:
            subprocess.run(["rsvg-convert", "-b", "white", "-o", png, svg], check=True, timeout=120)
        w, h, self.pixels = read_png(png)
        assert (w, h) == (self.width, self.height), \
            f"{renderer}: PNG {w}x{h}, picture {self.width}x{self.height}"
        self.vb = [float(v) for v in root.get("viewBox").split()]
        self.scale = self.width / self.vb[2]  # pixels per unit

    def px(self, x, y):
        """The pixel position of the host point (x, y)."""
        return (x - self.vb[0]) * self.scale, (-y - self.vb[1]) * self.scale

    def at(self, x, y):
        """The colour of the pixel at the pixel position (x, y)."""
        xi, yi = int(x), int(y)
        if 0 <= xi < self.width and 0 <= yi < self.height:
            return tuple(self.pixels[yi][xi])
        return (255, 255, 255)

    def ink(self, x, y, limit=60):
        """Something is drawn at the pixel position: not (nearly) white."""
        return 255 - min(self.at(x, y)) > limit


def renderer_missing(renderer):
    """None when the renderer can run; else a message."""
    if shutil.which(PROGRAMS[renderer]) is None:
        return f"{PROGRAMS[renderer]} is not installed (bash .ci/install-deps.sh installs it)"
    return None


def jwcview(program, out_svg, *args):
    subprocess.run([program, *args, "-o", out_svg], check=True, stdin=subprocess.DEVNULL)
