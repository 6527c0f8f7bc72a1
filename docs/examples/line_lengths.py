"""line_lengths: an external transformation that writes the length of every
selected line beside it, as a text along the line, on the host's current layer
group and layer in the host's current text kind.

    python3 line_lengths.py [FILE]   FILE: JWC_TEMP.TXT in the current folder (the
                                     folder the host's batch file runs in) by default

Exit status: 0 written, 3 no exchange file to read, 4 the file could not be written."""
import math
import sys

import jwwgaibu
from jwwgaibu.myfunc import FloatToText, Round


def main(argv):
    file = argv[1] if len(argv) > 1 else jwwgaibu.TEMP_FILE
    # 1. Read: the selection, the drawing's settings and the host's current ones.
    try:
        jg = jwwgaibu.open(file)
    except jwwgaibu.OpenError:
        print("line_lengths: cannot read " + file, file=sys.stderr)
        return 3
    # 2. From here on the writer state remembers what was written.
    jg.S_Init()

    # 3. Write, in the units the file was written in ("bz": paper millimetres).
    if jg.Zusun:
        jg.SendMem("bz")
    jg.S_LGrp(jg.CurLGrp)
    jg.S_Lay(jg.CurLay)
    jg.S_Mjs(jg.CurMjs, jg.CurMjsW, jg.CurMjsH, jg.CurMjsD, jg.CurMjsC, 0)
    for l in jg.EntLine:
        dx, dy = l.x2 - l.x1, l.y2 - l.y1
        # Read from left to right (or upwards): a line drawn backwards gets its
        # text the right way up.
        if dx < 0 or (dx == 0 and dy < 0):
            dx, dy = -dx, -dy
        ex, ey = l.x2 - l.x1, l.y2 - l.y1
        length = math.sqrt(ex * ex + ey * ey)
        text = FloatToText(Round(length * 100) / 100)
        # The text starts at the line's middle; S_Text skips a zero direction.
        jg.S_Text(0, (l.x1 + l.x2) / 2, (l.y1 + l.y2) / 2, dx, dy, text)

    # 4. Hand the commands back, in the encoding the host used.
    if jg.save(file) != jwwgaibu.TSaveResult.Written:
        print("line_lengths: could not write " + file, file=sys.stderr)
        return 4
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
