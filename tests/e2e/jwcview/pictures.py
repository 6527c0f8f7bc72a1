"""Rendering jwcview's pictures to PNG and reading their pixels: shared by the
pixel checks of the pictures.

A renderer is "chromium" (headless Chromium, the browser people look with) or
"rsvg" (rsvg-convert, librsvg without a browser)."""
import os
import shutil
import struct
import subprocess
import xml.etree.ElementTree as ET
import zlib

NS = "{http://www.w3.org/2000/svg}"
PROGRAMS = {"chromium": "chromium", "rsvg": "rsvg-convert"}


def read_png(path):
    """(width, height, rows of RGB triples) of an 8-bit, non-interlaced PNG."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunk)
            assert depth == 8 and colour in (2, 6) and interlace == 0, "unexpected PNG form"
        elif kind == b"IDAT":
            idat += chunk
        pos += 12 + length
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * bpp
    prev = bytearray(stride)
    rows = []
    for y in range(height):
        start = y * (stride + 1)
        ftype = raw[start]
        line = bytearray(raw[start + 1:start + 1 + stride])
        if ftype == 1:
            for i in range(bpp, stride):
                line[i] = (line[i] + line[i - bpp]) & 0xFF
        elif ftype == 2:
            line = bytearray((a + b) & 0xFF for a, b in zip(line, prev))
        elif ftype == 3:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 0xFF
        elif ftype == 4:
            for i in range(stride):
                a = line[i - bpp] if i >= bpp else 0
                b = prev[i]
                c = prev[i - bpp] if i >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 0xFF
        rows.append(bytes(line))
        prev = line
    if bpp == 4:  # over white
        rows = [bytes(v for i in range(0, stride, 4) for v in
                      (255 - (255 - r[i]) * r[i + 3] // 255,
                       255 - (255 - r[i + 1]) * r[i + 3] // 255,
                       255 - (255 - r[i + 2]) * r[i + 3] // 255)) for r in rows]
    return width, height, [[r[i:i + 3] for i in range(0, width * 3, 3)] for r in rows]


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
