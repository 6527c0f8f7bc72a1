"""jwcview's pictures as a renderer shows them, measured by pixel.

  pixel_check.py JWCVIEW FIXTURE_DIR OUT_DIR RENDERER     (RENDERER: chromium or rsvg)

- every_kind.txt (every entity kind, in the host's forms): each solid's inside has
  its colour (and a ring's hole none); each line is inked along its place, in the
  dashes of its line type (a table of line type -> dash lengths and how often they
  come); a line width shows as the line's thickness; the circle and the arcs are
  inked where they run; each character's ink lies in its own cell and every cell
  has ink (a surrogate pair takes one cell and the characters after it stay in
  theirs); markers have their factor's size, their angle and their code's shape; a
  block's name is drawn beside it; nothing is cut at the picture's edge.
- Every marker code drawn alone: no two look alike (the table of code -> shape).
- A "bz" answer (paper millimetres) over a selection of 1:100: the circle written
  back is inked in the commands' colour at the right place and size, its text at
  the size of the selection's text kind, over a pale halo, with the legend in the
  picture.

The PNGs stay in OUT_DIR to look at. Without the renderer the check is skipped
(exit 77), except in CI (CI=true), where it fails.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pictures  # noqa: E402

SKIP = 77
failures = []


def check(ok, message):
    if not ok:
        failures.append(message)
    return ok


def near_colour(c, want, tol=10):
    return all(abs(a - b) <= tol for a, b in zip(c, want))


# --- every_kind.txt: what is where (host coordinates, y upward) ---

# Solids: a point inside, its colour; a point of a hole or of the missing half.
SOLIDS = [
    ("three-point solid", (20, 212), (255, 0, 0)),
    ("four-point solid", (80, 220), (0, 255, 0)),
    ("disc (sc)", (140, 220), (0, 0, 255)),
    ("ellipse (se)", (195, 222), (255, 128, 0)),
    ("ring (so)", (265, 220), (128, 0, 128)),
    ("hole of the ring", (250, 220), (255, 255, 255)),
    ("half ring (sg)", (300, 230), (0, 128, 0)),
    ("missing half of the ring", (300, 202), (255, 255, 255)),
    ("solid of colour 4", (350, 210), (192, 192, 0)),
]

# Line type -> (the dash lengths in pixels: longest, shortest), dashes per 100 px.
DASHES = {
    1: (None, None, 0),
    2: (6, 6, 100 / 9),
    3: (3, 3, 100 / 6),
    4: (1.5, 1.5, 100 / 4),
    5: (12, 2, 200 / 20),
    6: (20, 2, 200 / 28),
    7: (12, 2, 300 / 25),
    8: (20, 2, 300 / 33),
    9: (8, 3, 200 / 15),
}
LINE_Y = {t: 180 - 8 * (t - 1) for t in range(1, 10)}  # lines from x 0 to 80

# Texts: start point, direction, character width and height, the characters
# (True: half-width), and what they are.
TEXTS = [
    ("ABC", (0, 40), (1, 0), 6, 6, [True, True, True]),
    ("a surrogate pair and two kanji", (0, 20), (1, 0), 6, 6, [False, False, False]),
    ("two kanji", (60, 20), (1, 0), 6, 6, [False, False]),
    ("an upward text", (130, 0), (0, 1), 8, 8, [False, False, False]),
    ("a dimension's text", (240, 12), (1, 0), 6, 6, [True, True, True]),
]


def cells(text):
    """The cells of a text as corner quadruples in host coordinates."""
    _, (x, y), (dx, dy), w, h, half = text
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    vx, vy = -uy, ux
    out, u = [], 0
    for hw in half:
        cw = w / 2 if hw else w
        out.append([(x + a * ux + b * vx, y + a * uy + b * vy)
                    for a, b in ((u, 0), (u + cw, 0), (u + cw, h), (u, h))])
        u += cw
    return out


def inside(pic, quad, px, py, slack):
    """Is the pixel position inside the quadrilateral (host corners), widened by slack pixels?"""
    pts = [pic.px(*c) for c in quad]
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return min(xs) - slack <= px <= max(xs) + slack and min(ys) - slack <= py <= max(ys) + slack


def dash_runs(pic, y, x0, x1):
    """The lengths of the inked runs along a horizontal line, and the whole
    runs only (the first and the last may be cut by the line's ends)."""
    (a, py), (b, _) = pic.px(x0, y), pic.px(x1, y)
    marks = []
    for x in range(int(a) + 1, int(b) - 1):
        marks.append(any(pic.ink(x, py + d) for d in (-1.5, -0.5, 0.5, 1.5)))
    runs, start = [], None
    for i, m in enumerate(marks + [False]):
        if m and start is None:
            start = i
        if not m and start is not None:
            runs.append((start, i - start))
            start = None
    whole = [n for s, n in runs if s > 0 and s + n < len(marks)]
    return runs, whole, len(marks)


def every_kind(program, fixtures, out, renderer):
    svg = os.path.join(out, "every_kind.svg")
    pictures.jwcview(program, svg, os.path.join(fixtures, "every_kind.txt"), "--size", "900")
    pic = pictures.Picture(svg, os.path.join(out, f"every_kind.{renderer}.png"), renderer)
    print(f"every_kind: {pic.width}x{pic.height} px, {pic.scale:.3f} px per unit")

    for name, (x, y), want in SOLIDS:
        c = pic.at(*pic.px(x, y))
        check(near_colour(c, want), f"{name} at ({x}, {y}): {c}, not {want}")
    print("  solids: inside colours checked")

    print("  line type: inked share, dashes per 100 px, longest and shortest whole dash (px)")
    for t, y in LINE_Y.items():
        runs, whole, length = dash_runs(pic, y, 0, 80)
        inked = sum(n for _, n in runs) / length
        per100 = 100 * len(runs) / length
        longest, shortest, want_per100 = DASHES[t]
        print(f"    {t}: {inked:.2f}, {per100:5.1f} (want {want_per100:5.1f}), "
              f"{max(whole, default=0)} / {min(whole, default=0)}")
        if longest is None:
            check(inked > 0.97, f"line type 1 at y {y} is not whole: {inked:.2f}")
            continue
        check(abs(per100 - want_per100) <= 0.12 * want_per100,
              f"line type {t}: {per100:.1f} dashes per 100 px, not {want_per100:.1f}")
        check(whole and abs(max(whole) - longest) <= 2.2,
              f"line type {t}: longest dash {max(whole, default=0)} px, not {longest}")
        check(whole and abs(min(whole) - shortest) <= 2.2,
              f"line type {t}: shortest dash {min(whole, default=0)} px, not {shortest}")

    # lw300: 3 mm of paper at 1:1, 3 units thick; the thinnest line is about a pixel.
    for y, units, name in ((104, 3, "lw300"), (180, 0, "lw0")):
        x, py = pic.px(40, y)
        rows = [r for r in range(int(py) - 12, int(py) + 13) if pic.ink(x, r + 0.5, 100)]
        want = max(1, units * pic.scale)
        check(rows and abs(len(rows) - want) <= 1.5,
              f"{name} is {len(rows)} px thick, not {want:.1f}")
        print(f"  {name}: {len(rows)} px thick (want {want:.1f})")

    # Circle, half arc (upper half only) and tilted ellipse: inked along them.
    for name, (cx, cy, r), angles, empty in (
            ("circle", (140, 140, 20), range(0, 360, 30), []),
            ("arc", (200, 130, 20), range(15, 180, 30), [225, 270, 315])):
        for a in angles:
            x, y = pic.px(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
            check(any(pic.ink(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)),
                  f"{name}: no ink at {a} degrees")
        for a in empty:
            x, y = pic.px(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
            check(not pic.ink(x, y), f"{name}: ink at {a} degrees, where it does not run")

    # Texts: every ink pixel near a text lies in one of its cells; every cell has ink.
    for text in TEXTS:
        quads = cells(text)
        pts = [pic.px(*c) for q in quads for c in q]
        x0, x1 = min(p[0] for p in pts), max(p[0] for p in pts)
        y0, y1 = min(p[1] for p in pts), max(p[1] for p in pts)
        em = text[4] * pic.scale * 0.75  # the dimension's line lies further off
        counts, stray = [0] * len(quads), 0
        for py in range(int(y0 - em), int(y1 + em)):
            for px in range(int(x0 - em), int(x1 + em)):
                if not pic.ink(px + 0.5, py + 0.5, 90):
                    continue
                hit = [i for i, q in enumerate(quads) if inside(pic, q, px + 0.5, py + 0.5, 1.5)]
                if hit:
                    counts[hit[0]] += 1
                else:
                    stray += 1
        print(f"  {text[0]}: ink per cell {counts}, outside the cells {stray}")
        check(all(c >= 4 for c in counts), f"{text[0]}: a cell without ink: {counts}")
        check(stray <= 2, f"{text[0]}: {stray} ink pixels outside its cells")

    # Markers (point colour 5): the plus of factor 2 reaches 12 px out along x,
    # turned by 45 degrees along the diagonals; the filled square is filled; the
    # circle of factor 1 is hollow.
    mx, my = pic.px(30, 80)
    reach = max((d for d in range(1, 25) if pic.ink(mx + d, my)), default=0)
    check(abs(reach - 12) <= 2, f"marker of factor 2 reaches {reach} px, not 12")
    tx, ty = pic.px(60, 80)
    check(not pic.ink(tx + 8, ty) and pic.ink(tx + 6, ty - 6),
          "marker turned by 45 degrees is not turned")
    check(near_colour(pic.at(*pic.px(90, 80)), (192, 0, 192), 20), "the filled square is not filled")
    cx, cy = pic.px(120, 80)
    check(not pic.ink(cx, cy) and any(pic.ink(cx + d, cy) for d in (5, 6, 7)),
          "the circle marker is not a ring of 6 px")
    print(f"  markers: factor 2 reaches {reach} px")

    # The block's name to the right of its insertion point.
    bx, by = pic.px(160, 80)
    label = sum(1 for x in range(int(bx) + 5, int(bx) + 90) for y in range(int(by) - 8, int(by) + 8)
                if pic.ink(x, y, 90))
    check(label > 30, f"no name beside the block ({label} ink pixels)")

    # Nothing is cut: the outermost pixels of the picture are blank.
    edge = [(x, y) for x in range(pic.width) for y in (0, pic.height - 1) if pic.ink(x, y, 30)]
    edge += [(x, y) for y in range(pic.height) for x in (0, pic.width - 1) if pic.ink(x, y, 30)]
    check(not edge, f"ink at the picture's edge: {edge[:5]}")


def markers(program, out, renderer):
    """Every marker code at factor 3, one beside the other: no two alike."""
    src = os.path.join(out, "markers.txt")
    with open(src, "w", encoding="utf-8") as f:
        f.write("hq\r\npn2\r\n0 0 380 0\r\n")
        for i, code in enumerate(range(-7, 12)):
            f.write(f"pt {20 * i} 20 3 0 {code}\r\n")
    svg = os.path.join(out, "markers.svg")
    pictures.jwcview(program, svg, src, "--size", "760")
    pic = pictures.Picture(svg, os.path.join(out, f"markers.{renderer}.png"), renderer)
    shapes = []
    for i in range(19):
        x, y = pic.px(20 * i, 20)
        shapes.append(frozenset((dx, dy) for dx in range(-20, 21) for dy in range(-20, 21)
                                if pic.ink(x + dx, y + dy, 120)))
    alike = [(i - 7, j - 7) for i in range(19) for j in range(i + 1, 19)
             if len(shapes[i] ^ shapes[j]) < 25]
    check(not alike, f"marker codes that look alike: {alike}")
    print(f"  markers: 19 codes, ink pixels {[len(s) for s in shapes]}")


def overlay(program, fixtures, out, renderer):
    svg = os.path.join(out, "overlay.svg")
    pictures.jwcview(program, svg, os.path.join(fixtures, "scaled_selection.txt"), "--commands",
                     os.path.join(fixtures, "bz_answer.txt"), "--size", "700")
    pic = pictures.Picture(svg, os.path.join(out, f"overlay.{renderer}.png"), renderer)
    print(f"overlay: {pic.width}x{pic.height} px, {pic.scale:.4f} px per unit")
    red = lambda c: c[0] > 120 and c[1] < 90 and c[2] < 90 and c[0] - c[1] > 70
    pale = lambda c: near_colour(c, (0xef, 0xc4, 0xc6), 24)
    # "ci 15 12.5 8" in paper millimetres at 1:100: centre (1500, 1250), radius 800.
    found = 0
    for a in range(0, 360, 15):
        x, y = pic.px(1500 + 800 * math.cos(math.radians(a)), 1250 + 800 * math.sin(math.radians(a)))
        found += any(red(pic.at(x + dx, y + dy)) for dx in (-1, 0, 1) for dy in (-1, 0, 1))
    check(found >= 22, f"the circle written back is inked at {found} of 24 points of its place")
    # Its halo: pale pixels beside the line, outside the circle.
    x, y = pic.px(1500 + 800, 1250)
    check(any(pale(pic.at(x + d, y)) for d in range(2, 6)), "no halo beside the commands' line")
    # The text "答え" in text kind 1 of the selection (5 mm): cells of 500 units from (1000, 200).
    text = ("the text written back", (1000, 200), (1, 0), 500, 500, [False, False])
    for i, q in enumerate(cells(text)):
        (ax, ay), (bx, by) = pic.px(*q[0]), pic.px(*q[2])
        n = sum(1 for px in range(int(ax), int(bx)) for py in range(int(by), int(ay))
                if red(pic.at(px, py)))
        check(n > 50, f"the text written back has no ink in its cell {i} ({n})")
    # The legend: its box in the picture, with a sample of the commands' colour.
    legend = next(g for g in pic.root.iter(pictures.NS + "g") if g.get("id") == "legend")
    box = next(legend.iter(pictures.NS + "rect"))
    bx, by = (float(box.get("x")) - pic.vb[0]) * pic.scale, (float(box.get("y")) - pic.vb[1]) * pic.scale
    bw, bh = float(box.get("width")) * pic.scale, float(box.get("height")) * pic.scale
    check(bx >= 0 and by >= 0 and bx + bw <= pic.width and by + bh <= pic.height,
          "the legend is not inside the picture")
    sample = sum(1 for x in range(int(bx), int(bx + bw)) for y in range(int(by), int(by + bh))
                 if red(pic.at(x, y)))
    check(sample > 20, "the legend shows no sample of the commands' colour")
    print(f"  circle inked at {found} of 24 points; legend {bw:.0f}x{bh:.0f} px")


def main():
    program, fixtures, out, renderer = sys.argv[1:5]
    missing = pictures.renderer_missing(renderer)
    if missing:
        if os.environ.get("CI") == "true":
            print("FAIL: " + missing)
            return 1
        print(missing + ": skipped")
        return SKIP
    os.makedirs(out, exist_ok=True)
    every_kind(program, fixtures, out, renderer)
    markers(program, out, renderer)
    overlay(program, fixtures, out, renderer)
    for f in failures:
        print(f"FAIL [{renderer}]: {f}")
    print(f"PNGs in {out}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
