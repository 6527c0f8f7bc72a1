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
- Texts whose width is not their height (8 by 4, 3 by 7): each character's ink in
  its own cell.
- Blocks where a paper millimetre is 100 units (1:100 without "bz"), and a block
  alone: the square is inked, as a square, with the name beside it.
- Lines 10 mm of paper wide at the picture's edges: whole, nothing cut.
- Every line type from 10 to 63 in the dashes of its pattern (the table of
  patterns below), the numbers without one whole.
- The halo of an answer's line that runs through a text hides none of the text.
- An answer still beginning with "hq" draws nothing and the legend says so; an
  answer without "bz" on a 1:50 layer group over a 1:100 selection is drawn where
  the host draws it.
- mojicircle --preview with a line type of double length: the circles are dashed.

The PNGs stay in OUT_DIR to look at. Without the renderer the check is skipped
(exit 77), except in CI (CI=true), where it fails.
"""
import math
import os
import subprocess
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


def text_ink(pic, text, level=90):
    """Ink pixels near a text: the count in each of its cells, and the count
    outside every cell."""
    quads = cells(text)
    pts = [pic.px(*c) for q in quads for c in q]
    x0, x1 = min(p[0] for p in pts), max(p[0] for p in pts)
    y0, y1 = min(p[1] for p in pts), max(p[1] for p in pts)
    em = max(text[3], text[4]) * pic.scale * 0.75
    counts, stray = [0] * len(quads), 0
    for py in range(int(y0 - em), int(y1 + em)):
        for px in range(int(x0 - em), int(x1 + em)):
            if not pic.ink(px + 0.5, py + 0.5, level):
                continue
            hit = [i for i, q in enumerate(quads) if inside(pic, q, px + 0.5, py + 0.5, 1.5)]
            if hit:
                counts[hit[0]] += 1
            else:
                stray += 1
    return counts, stray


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
        counts, stray = text_ink(pic, text)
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


def exchange_file(out, name, lines):
    """An exchange file as the host writes one: UTF-8 with its mark, CR LF."""
    path = os.path.join(out, name)
    with open(path, "w", encoding="utf-8-sig", newline="") as f:
        f.write("".join(line + "\r\n" for line in lines))
    return path


def picture(program, out, renderer, name, *args):
    svg = os.path.join(out, name + ".svg")
    pictures.jwcview(program, svg, *args)
    return pictures.Picture(svg, os.path.join(out, f"{name}.{renderer}.png"), renderer)


def edges_blank(pic):
    edge = [(x, y) for x in range(pic.width) for y in (0, pic.height - 1) if pic.ink(x, y, 30)]
    edge += [(x, y) for y in range(pic.height) for x in (0, pic.width - 1) if pic.ink(x, y, 30)]
    return edge


def stretched_texts(program, out, renderer):
    """Characters wider than high and higher than wide, each in its cell."""
    src = exchange_file(out, "stretched.txt", [
        "hq", 'cn"$ＭＳ ゴシック', "cn0 8 4 0 2", 'ch 0 0 1 0 "WIDE幅',
        "cn0 3 7 0 2", 'ch 0 20 1 0 "TALL高', "cn0 8 4 0 2", 'ch 40 40 0 1 "UP上'])
    pic = picture(program, out, renderer, "stretched", src, "--size", "700")
    texts = [("WIDE幅 (w 8, h 4)", (0, 0), (1, 0), 8, 4, [True] * 4 + [False]),
             ("TALL高 (w 3, h 7)", (0, 20), (1, 0), 3, 7, [True] * 4 + [False]),
             ("UP上 upward (w 8, h 4)", (40, 40), (0, 1), 8, 4, [True, True, False])]
    for text in texts:
        counts, stray = text_ink(pic, text)
        print(f"  {text[0]}: ink per cell {counts}, outside the cells {stray}")
        check(all(c >= 4 for c in counts), f"{text[0]}: a cell without ink: {counts}")
        check(stray <= 2, f"{text[0]}: {stray} ink pixels outside its cells")


def blocks(program, out, renderer):
    """A block's square where a paper millimetre is 100 units, and a block alone."""
    src = exchange_file(out, "blocks_1to100.txt", [
        "hq", "hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100", "lg0",
        "lc2", "0 0 10000 0", "0 0 0 5000", "pn2", "pt 2000 2000", "lc3", "BL 5000 2500 BLOCK-A",
        "lc2", "pt 8000 2000 2 0 1"])
    lone = exchange_file(out, "block_alone.txt", ["hq", "lc3", "BL 5 5 ALONE"])
    green = lambda c: c[1] > 120 and c[0] < 90 and c[2] < 90
    for name, path, (x, y) in (("blocks_1to100", src, (5000, 2500)),
                               ("block_alone", lone, (5, 5))):
        pic = picture(program, out, renderer, name, path, "--size", "400")
        bx, by = pic.px(x, y)
        # The square: 6 pixels of the block's colour across, both ways (the run
        # through its centre; the name begins a little further right).
        def run(dx, dy):
            if not green(pic.at(bx, by)):
                return []
            ds = [0]
            for sign in (-1, 1):
                d = sign
                while abs(d) < 12 and green(pic.at(bx + d * dx, by + d * dy)):
                    ds.append(d)
                    d += sign
            return ds
        across, down = run(1, 0), run(0, 1)
        # The name, beyond where the square could reach.
        label = sum(1 for px in range(int(bx) + 12, int(bx) + 90)
                    for py in range(int(by) - 8, int(by) + 8) if pic.ink(px, py, 90))
        print(f"  {name}: square {len(across)} x {len(down)} px, name {label} ink pixels")
        check(5 <= len(across) <= 8 and 5 <= len(down) <= 8,
              f"{name}: the block's square is {len(across)} x {len(down)} px, not 6 x 6")
        check(label > 30, f"{name}: no name beside the block ({label} ink pixels)")


def wide_lines(program, out, renderer):
    """Lines 10 mm wide at the picture's edges: whole, nothing cut."""
    src = exchange_file(out, "wide.txt", ["hq", "lc2", "lw1000", "0 0 100 0", "0 0 0 60",
                                          "ci 100 60 20"])
    pic = picture(program, out, renderer, "wide", src, "--size", "400")
    x, y = pic.px(50, 0)
    rows = [r for r in range(int(y) - 40, int(y) + 41) if pic.ink(x, r + 0.5, 100)]
    want = 10 * pic.scale
    print(f"  wide: the line at y 0 is {len(rows)} px thick (want {want:.1f})")
    check(rows and abs(len(rows) - want) <= 1.5, f"wide: {len(rows)} px thick, not {want:.1f}")
    edge = edges_blank(pic)
    check(not edge, f"wide: ink at the picture's edge: {edge[:5]}")


# Line type -> its pattern in pixels (dash, gap, ...), as the host's types, the
# random lines, the double-length types and the SXF types are drawn; the numbers
# not listed (10, 20 to 30, 63) are whole lines.
SXF = ["", "12 3", "12 18", "24 3 2 3", "24 3 2 3 2 3", "24 3 2 3 2 3 2 3", "2 3", "24 3 6 3",
       "24 3 6 3 6 3", "12 3 2 3", "12 3 12 3 2 3", "12 3 2 3 2 3", "12 3 12 3 2 3 2 3",
       "12 3 2 3 2 3 2 3", "12 3 12 3 2 3 2 3 2 3"]
PATTERNS = {
    11: "10 3 4 2 15 3 6 2 3 3 12 2", 12: "14 2 5 3 8 2 3 3 18 2 6 3",
    13: "6 3 12 2 4 2 9 3 16 3 5 2", 14: "18 3 7 2 11 3 4 2 14 2 3 3",
    15: "8 2 16 3 5 3 10 2 6 2 13 3",
    16: "12 6", 17: "6 6", 18: "3 5", 19: "24 6 4 6",
    **{31 + i: p for i, p in enumerate(SXF)},
    **{t: "8 4" for t in range(46, 63)},
}


def matches_pattern(runs, length, pattern, tol=2.2):
    """Do the whole dashes and the gaps between them follow the pattern, from
    some place in it on? (The antialiasing makes a dash up to a pixel longer and
    its gaps as much shorter.)"""
    want = [float(v) for v in pattern.split()]
    seq = []
    for (s0, n0), (s1, _) in zip(runs, runs[1:]):
        if s0 > 0:
            seq += [n0, s1 - s0 - n0]
    if len(seq) < min(len(want), 8) + 2:
        return False
    for off in range(0, len(want), 2):
        if all(abs(v - want[(off + i) % len(want)]) <= tol for i, v in enumerate(seq)):
            return True
    return False


def line_types(program, out, renderer):
    """Every line type from 10 to 63, one line each, in its dashes."""
    types = list(range(10, 64))
    lines = ["hq", "lc2"]
    for i, t in enumerate(types):
        lines += [f"lt{t}", f"0 {-3 * i} 100 {-3 * i}"]
    src = exchange_file(out, "line_types.txt", lines)
    pic = picture(program, out, renderer, "line_types", src, "--size", "900")
    print(f"line types: {pic.scale:.2f} px per unit")
    bad = []
    for i, t in enumerate(types):
        runs, whole, length = dash_runs(pic, -3 * i, 0, 100)
        inked = sum(n for _, n in runs) / length
        pattern = PATTERNS.get(t, "")
        if not pattern:
            ok = inked > 0.97
        else:
            ok = inked < 0.95 and matches_pattern(runs, length, pattern)
        if not ok:
            bad.append(t)
            print(f"    {t}: inked {inked:.2f}, dashes and gaps "
                  f"{[n for _, n in runs[:12]]}, want \"{pattern}\"")
    print(f"  {len(types) - len(bad)} of {len(types)} line types in their patterns")
    check(not bad, f"line types not in their patterns: {bad}")


def halo(program, out, renderer):
    """An answer's line through a text: the halo hides none of the text. The
    same text elsewhere, crossed by nothing, shows how much ink the rows beside
    the line hold."""
    sel = exchange_file(out, "halo_selection.txt", [
        "hq", 'cn"$ＭＳ ゴシック', "cn0 10 10 0 2", 'ch 0 0 1 0 "居間・食堂', 'ch 0 30 1 0 "居間・食堂',
        "lc2", "0 -5 60 -5"])
    ans = exchange_file(out, "halo_answer.txt", ["lc3", "-5 5 55 5"])
    pic = picture(program, out, renderer, "halo", sel, "--commands", ans, "--size", "600")
    dark = lambda c: max(c) < 110
    _, ly = pic.px(0, 5)
    x0, _ = pic.px(0, 0)
    x1, _ = pic.px(50, 0)
    _, shift = pic.px(0, 35)
    # The rows 2 to 4 pixels from the line: under the halo, beside the line's ink.
    crossed = control = 0
    for d in (-4, -3, -2, 2, 3, 4):
        for x in range(int(x0), int(x1)):
            crossed += dark(pic.at(x, ly + d))
            control += dark(pic.at(x, shift + d))
    print(f"  halo: text ink in the rows beside the answer's line {crossed}, "
          f"in the same rows of the text no line crosses {control}")
    check(control > 40, f"halo: the text has no ink to compare ({control})")
    check(crossed >= 0.6 * control,
          f"halo: the halo hides the text: {crossed} ink pixels beside the line, {control} without")
    red = lambda c: c[0] > 120 and c[1] < 90 and c[2] < 90 and c[0] - c[1] > 70
    reds = sum(1 for x in range(int(x0), int(x1)) if any(red(pic.at(x, ly + d)) for d in (-1, 0, 1)))
    check(reds > 0.9 * (x1 - x0), f"halo: the answer's line is not whole ({reds} px)")


def answers(program, out, renderer):
    """What the host would draw of an answer: nothing of one still beginning
    with "hq"; a circle on a layer group of 1:50 where that scale puts it."""
    red = lambda c: c[0] > 120 and c[1] < 90 and c[2] < 90 and c[0] - c[1] > 70
    sel = exchange_file(out, "answer_selection.txt", [
        "hq", "hs 100 50 1 1 1 1 1 1 1 1 1 1 1 1 1 1", "lg0", "lc2", "0 0 2000 0", "0 0 0 1000"])
    left = exchange_file(out, "answer_hq.txt", ["hq", "lc3", "ci 1000 500 300"])
    pic = picture(program, out, renderer, "answer_hq", sel, "--commands", left, "--size", "600")
    legend = next(g for g in pic.root.iter(pictures.NS + "g") if g.get("id") == "legend")
    box = next(legend.iter(pictures.NS + "rect"))
    bx = (float(box.get("x")) - pic.vb[0]) * pic.scale
    by = (float(box.get("y")) - pic.vb[1]) * pic.scale
    bw, bh = float(box.get("width")) * pic.scale, float(box.get("height")) * pic.scale
    outside = sum(1 for y in range(pic.height) for x in range(pic.width)
                  if red(pic.at(x, y)) and not (bx - 2 <= x <= bx + bw + 2 and by - 2 <= y <= by + bh + 2))
    said = sum(1 for x in range(int(bx), int(bx + bw)) for y in range(int(by + bh / 2), int(by + bh))
               if red(pic.at(x, y)))
    print(f"  answer still beginning with hq: {outside} pixels of the commands' colour drawn, "
          f"the legend's second row {said}")
    check(outside == 0, f"an answer beginning with hq is drawn ({outside} px)")
    check(said > 20, "the legend does not say that the answer draws nothing")

    # "ci 500 250 250" on the 1:50 group is (10, 5) mm of paper, radius 5 mm: on
    # the 1:100 group of the selection the circle of (1000, 500), radius 500.
    grp = exchange_file(out, "answer_groups.txt", ["lg1", "lc3", "ci 500 250 250"])
    pic = picture(program, out, renderer, "answer_groups", sel, "--commands", grp, "--size", "600")
    def inked_at(cx, cy, r):
        n = 0
        for a in range(0, 360, 15):
            x, y = pic.px(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
            n += any(red(pic.at(x + dx, y + dy)) for dx in (-1, 0, 1) for dy in (-1, 0, 1))
        return n
    right, raw = inked_at(1000, 500, 500), inked_at(500, 250, 250)
    print(f"  a circle on the 1:50 group: inked at {right} of 24 points where the host draws it, "
          f"{raw} where its numbers are")
    check(right >= 22, f"the circle on the 1:50 group is not where the host draws it ({right} of 24)")


def preview_line_type(mojicircle, fixtures, out, renderer):
    """mojicircle --preview with the first double-length type: dashed circles."""
    folder = os.path.join(out, "preview_folder")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(fixtures, "JWC_TEMP.TXT"), "rb") as f, \
            open(os.path.join(folder, "JWC_TEMP.TXT"), "wb") as g:
        g.write(f.read())
    svg = os.path.join(out, "preview_double_length.svg")
    subprocess.run([mojicircle, "--dir", folder, "--fixed", "--radius", "6", "--linetype", "15",
                    "--preview", svg], check=True, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    pic = pictures.Picture(svg, os.path.join(out, f"preview_double_length.{renderer}.png"), renderer)
    red = lambda c: c[0] > 120 and c[1] < 100 and c[2] < 100 and c[0] - c[1] > 60
    group = next(g for g in pic.root.iter(pictures.NS + "g") if g.get("id") == "commands")
    shares = []
    for c in group.iter(pictures.NS + "circle"):
        cx, cy, r = [float(c.get(a)) for a in ("cx", "cy", "r")]
        rp = r * pic.scale
        steps = int(2 * math.pi * rp)
        on = 0
        for i in range(steps):
            a = 2 * math.pi * i / steps
            x = (cx + r * math.cos(a) - pic.vb[0]) * pic.scale
            y = (cy + r * math.sin(a) - pic.vb[1]) * pic.scale
            on += any(red(pic.at(x + dx, y + dy)) for dx in (-0.7, 0, 0.7) for dy in (-0.7, 0, 0.7))
        shares.append(on / steps)
    print(f"  preview, double-length type 1: inked share of each circle "
          f"{[round(v, 2) for v in shares]} (a dash of 12 px in 18)")
    check(shares and all(0.45 < v < 0.85 for v in shares),
          f"the preview's circles are not dashed: {shares}")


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
    mojicircle = sys.argv[5] if len(sys.argv) > 5 else None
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
    print("stretched texts:")
    stretched_texts(program, out, renderer)
    print("blocks:")
    blocks(program, out, renderer)
    print("wide lines:")
    wide_lines(program, out, renderer)
    line_types(program, out, renderer)
    print("answers:")
    halo(program, out, renderer)
    answers(program, out, renderer)
    if mojicircle:
        preview_line_type(mojicircle, fixtures, out, renderer)
    for f in failures:
        print(f"FAIL [{renderer}]: {f}")
    print(f"PNGs in {out}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
