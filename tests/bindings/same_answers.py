#!/usr/bin/env python3
"""A guide's tool in another language answers as the C++ one, byte for byte:

    same_answers.py EXAMPLES_DIR WORK_DIR CPP_TOOL ARGS -- COMMAND...

Both run on a copy of each example (UTF-8 with its mark, code page 932, the 1:100
drawing) as JWC_TEMP.TXT in the current folder, with the arguments ARGS (one word,
"-" for none); then both on a missing file given as the last argument, which they
must refuse with exit status 3, creating nothing."""
import os
import shutil
import subprocess
import sys

EXAMPLES = ["JWC_TEMP.TXT", "cp932/JWC_TEMP.TXT", "scaled-1to100/JWC_TEMP.TXT"]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def answer(command, folder, example):
    os.makedirs(folder, exist_ok=True)
    shutil.copyfile(example, os.path.join(folder, "JWC_TEMP.TXT"))
    run = subprocess.run(command, cwd=folder, capture_output=True)
    if run.returncode != 0:
        fail("%s exited %d: %s" % (command, run.returncode, run.stderr.decode(errors="replace")))
    with open(os.path.join(folder, "JWC_TEMP.TXT"), "rb") as f:
        return f.read()


def main():
    split = sys.argv.index("--")
    examples, work, cpp, args = sys.argv[1:split]
    other = sys.argv[split + 1:]
    args = [] if args == "-" else [args]
    shutil.rmtree(work, ignore_errors=True)
    for n, name in enumerate(EXAMPLES):
        example = os.path.join(examples, name)
        want = answer([cpp] + args, os.path.join(work, "cpp%d" % n), example)
        got = answer(other + args, os.path.join(work, "other%d" % n), example)
        with open(example, "rb") as f:
            if want == f.read():
                fail("the C++ tool left %s as it was" % name)
        if got != want:
            fail("on %s the tool answered\n%r\nthe C++ tool\n%r" % (name, got, want))
    missing = os.path.join(work, "missing.txt")
    for command in ([cpp], other):
        run = subprocess.run(command + args + [missing], capture_output=True)
        if run.returncode != 3 or os.path.exists(missing):
            fail("%s on a missing file: exit %d" % (command, run.returncode))
    print("ok: %s answers as the C++ tool on %d examples" % (" ".join(other), len(EXAMPLES)))


if __name__ == "__main__":
    main()
