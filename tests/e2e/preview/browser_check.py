"""The preview as a real browser shows it: headless Chromium renders the picture of
a fixture (horizontal, rotated and upward texts; half- and full-width characters;
Japanese; spacing; a character width other than its height) to PNG, and the ink in
the PNG is measured.

  browser_check.py MOJICIRCLE FIXTURE_DIR OUT_DIR

- With the enclosing circle (--enclose, step 0.1 mm), every pixel of a text's ink
  lies inside the circle drawn for it.
- With a fixed radius, each circle's centre is the centre of its text's ink box,
  measured in the text's own axes, within TOLERANCE_EM of the character height
  plus one pixel (antialiasing decides whether an edge pixel counts as ink). The
  host's box is made of whole character cells, and ink never fills a cell:
  along the text, narrow glyphs such as ")" or "j" leave part of their cell empty,
  and the box ends with the spacing after the last character, which has no ink
  (together up to 0.09 em measured); across it, the cell is the em box, which
  reaches 0.88 em above the baseline and 0.12 em below, and Latin lower case
  (x-height 0.53 em) puts its ink low in it (up to 0.12 em measured) while kanji
  and kana fill it evenly (within 0.03 em). A cell out of place, or a baseline
  put at the cell's bottom (0.12 em), shows beyond these limits.

The PNGs and pictures stay in OUT_DIR to look at. Without Chromium the check is
skipped (exit 77), except in CI (CI=true), where it fails.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pngread import read_png  # noqa: E402

SKIP = 77
NS = "{http://www.w3.org/2000/svg}"
TOLERANCE_EM = (0.1, 0.15)  # along the text, across it


def is_ink(px):
    """Dark, colourless pixels: the texts are drawn in black; the circles are
    dark red over a pale halo, both far from grey over white or over black."""
    r, g, b = px
    return max(r, g, b) < 170 and max(r, g, b) - min(r, g, b) < 40


def render(mojicircle, fixture, out_dir, name, flags):
    folder = tempfile.mkdtemp()
    try:
        shutil.copy(os.path.join(fixture, "JWC_TEMP.TXT"), folder)
        svg = os.path.join(out_dir, name + ".svg")
        subprocess.run([mojicircle, "--dir", folder, *flags, "--preview", svg], check=True,
                       stdin=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    finally:
        shutil.rmtree(folder)
    root = ET.parse(svg).getroot()
    width, height = int(root.get("width")), int(root.get("height"))
    png = os.path.join(out_dir, name + ".png")
    if os.path.exists(png):
        os.remove(png)
    subprocess.run(["chromium", "--headless", "--no-sandbox", "--disable-gpu",
                    "--hide-scrollbars", f"--window-size={width},{height}",
                    f"--screenshot={png}", "file://" + os.path.abspath(svg)],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    w, h, pixels = read_png(png)
    assert (w, h) == (width, height), f"screenshot {w}x{h}, picture {width}x{height}"
    vb = [float(v) for v in root.get("viewBox").split()]
    scale = width / vb[2]  # pixels per drawing unit
    to_px = lambda x, y: ((x - vb[0]) * scale, (y - vb[1]) * scale)
    group = next(g for g in root.iter(NS + "g") if g.get("id") == "commands")
    circles = []
    for c in group.iter(NS + "circle"):
        cx, cy = to_px(float(c.get("cx")), float(c.get("cy")))
        circles.append((cx, cy, float(c.get("r")) * scale))
    # The legend is ink too: leave out its box.
    legend = next(g for g in root.iter(NS + "g") if g.get("id") == "legend")
    box = next(legend.iter(NS + "rect"))
    lx0, ly0 = to_px(float(box.get("x")), float(box.get("y")))
    lx1, ly1 = to_px(float(box.get("x")) + float(box.get("width")),
                     float(box.get("y")) + float(box.get("height")))
    # Each text's character height and its axes in the picture (along it, and
    # across it downward), in the order of their circles.
    texts = []
    for t in root.iter(NS + "text"):
        if t.get("font-size"):
            a, b, c, d = [float(v) for v in t.get("transform")[7:-1].split()][:4]
            n = (a * a + b * b) ** 0.5
            texts.append((float(t.get("font-size")) * scale, (a / n, b / n), (c, d)))
    # Every ink pixel goes to the nearest circle.
    ink = [[] for _ in circles]
    for y in range(h):
        row = pixels[y]
        for x in range(w):
            if is_ink(row[x]) and not (lx0 - 2 <= x <= lx1 and ly0 - 2 <= y <= ly1):
                px, py = x + 0.5, y + 0.5
                k = min(range(len(circles)),
                        key=lambda i: (circles[i][0] - px) ** 2 + (circles[i][1] - py) ** 2)
                ink[k].append((px, py))
    return circles, ink, scale, texts


def main():
    mojicircle, fixture, out_dir = sys.argv[1:4]
    if shutil.which("chromium") is None:
        if os.environ.get("CI") == "true":
            print("FAIL: chromium is not installed (bash .ci/install-deps.sh installs it)")
            return 1
        print("chromium not found: skipped")
        return SKIP
    os.makedirs(out_dir, exist_ok=True)
    failures = []

    circles, ink, scale, _ = render(mojicircle, fixture, out_dir, "enclose",
                                    ["--enclose", "--round", "1"])
    print(f"enclosing circles ({scale:.3f} px per mm), margin = radius - farthest ink:")
    for (cx, cy, r), dots in zip(circles, ink):
        if not dots:
            failures.append(f"no ink near the circle at ({cx:.0f}, {cy:.0f}) px")
            continue
        # The far edge of the farthest ink pixel.
        far = max(((x - cx) ** 2 + (y - cy) ** 2) ** 0.5 for x, y in dots) + 0.71
        margin = (r - far) / scale
        print(f"  circle at ({cx:7.1f}, {cy:7.1f}) px, r {r / scale:6.2f} mm: "
              f"{len(dots):5d} ink pixels, margin {margin:6.2f} mm")
        if far > r:
            failures.append(f"ink outside the circle at ({cx:.0f}, {cy:.0f}) px by {-margin:.2f} mm")

    circles, ink, scale, texts = render(mojicircle, fixture, out_dir, "fixed",
                                        ["--fixed", "--radius", "30"])
    print("fixed radius: the centre of the text's ink box (in the text's own axes) "
          "against the circle's centre, in em:")
    worst = [0, 0]
    for (cx, cy, r), dots, (em, along, across) in zip(circles, ink, texts):
        if not dots:
            failures.append(f"no ink near the circle at ({cx:.0f}, {cy:.0f}) px")
            continue
        off = []
        for axis in (along, across):
            p = [(x - cx) * axis[0] + (y - cy) * axis[1] for x, y in dots]
            off.append((min(p) + max(p)) / 2)
        print(f"  circle at ({cx:7.1f}, {cy:7.1f}) px: along {off[0] / em:+.3f} em, "
              f"across {off[1] / em:+.3f} em (a positive across: the ink sits low)")
        for k, limit in enumerate(TOLERANCE_EM):
            worst[k] = max(worst[k], abs(off[k]) / em)
            if abs(off[k]) > limit * em + 1:
                failures.append(f"ink box centre {off[k]:.1f} px {('along', 'across')[k]} "
                                f"the text from the circle at ({cx:.0f}, {cy:.0f}) px")
    print(f"  largest: along {worst[0]:.3f} em, across {worst[1]:.3f} em; allowed "
          f"{TOLERANCE_EM[0]} and {TOLERANCE_EM[1]} em, plus a pixel")

    for f in failures:
        print("FAIL: " + f)
    print(f"PNGs in {out_dir}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
