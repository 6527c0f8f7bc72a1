"""raise_texts: an external transformation that moves every selected text up by a
distance on paper and hands the whole selection back to the host, changed.

    python3 raise_texts.py MM [FILE]   MM: paper millimetres (a number such as 2.5);
                                       FILE: JWC_TEMP.TXT in the current folder by default

Exit status: 0 written, 2 usage error, 3 no exchange file to read, 4 the file
could not be written."""
import sys

import jwwgaibu
from jwwgaibu.myfunc import StrToFloatSafe


def main(argv):
    if len(argv) not in (2, 3):
        print("usage: raise_texts MM [FILE]", file=sys.stderr)
        return 2
    mm = StrToFloatSafe(argv[1])
    file = argv[2] if len(argv) == 3 else jwwgaibu.TEMP_FILE
    try:
        jg = jwwgaibu.open(file)
    except jwwgaibu.OpenError:
        print("raise_texts: cannot read " + file, file=sys.stderr)
        return 3
    jg.S_Init()

    # 1. Change the records, and hand them back to the model. A start point is in
    # file units: paper millimetres times the factor of the text's own layer group.
    texts = jg.EntText
    for t in texts:
        t.y1 += mm * jg.PaperToFileFactor(t.att.LGrp)
    jg.EntText = texts

    # 2. Hand the selection back: every entity with its own attributes, the texts
    # moved. A stop (the Escape key) empties the buffer: the answer is "hq".
    if not jg.S_EntAllp():
        jg.StopJwwGaibu()

    if jg.save(file) != jwwgaibu.TSaveResult.Written:
        print("raise_texts: could not write " + file, file=sys.stderr)
        return 4
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
