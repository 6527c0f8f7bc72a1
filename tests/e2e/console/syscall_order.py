#!/usr/bin/env python3
"""The order of the system calls that write one file, from an strace log.

    syscall_order.py TRACE TARGET replaced|in-place

strace -f -e trace=openat,fsync,fdatasync,close,rename,renameat,renameat2,write
wrote TRACE while a program wrote TARGET. "replaced": a temporary file beside
TARGET was made, written, sent to the disk (fsync) and closed before it was
renamed over TARGET, and the folder was sent to the disk after the rename.
"in-place": TARGET itself was opened for writing, written and sent to the disk
before it was closed, and nothing was renamed over it. Exits 1 with the log's
lines that matter when the order is another.
"""
import os
import re
import sys

CALL = re.compile(r"^(?:\d+\s+)?(\w+)\((.*)\)\s+=\s+(-?\d+)")


def calls(trace):
    with open(trace, encoding="utf-8", errors="replace") as f:
        for line in f:
            m = CALL.match(line.strip())
            if m:
                yield m.group(1), m.group(2), int(m.group(3)), line.strip()


def check(trace, target, how):
    folder = os.path.dirname(target) + "/"
    temp_prefix = target + ".jwwtmp-"
    steps = []  # (step, line) in the order they happened
    fd = None   # the descriptor of the file being written
    dir_fd = None
    for name, args, result, line in calls(trace):
        quoted = re.findall(r'"((?:[^"\\]|\\.)*)"', args)
        if name in ("openat", "open") and result >= 0 and quoted:
            path = quoted[0]
            if how == "replaced" and path.startswith(temp_prefix) and "O_EXCL" in args:
                fd = result
                steps.append(("made", line))
            elif how == "in-place" and path == target and "O_WRONLY" in args:
                fd = result
                steps.append(("opened", line))
            elif path.rstrip("/") + "/" == folder and "O_DIRECTORY" in args:
                dir_fd = result
        elif name == "write" and fd is not None and args.startswith(f"{fd},"):
            steps.append(("written", line))
        elif name in ("fsync", "fdatasync") and result == 0:
            if fd is not None and args == str(fd):
                steps.append(("flushed", line))
            elif dir_fd is not None and args == str(dir_fd) and steps and steps[-1][0] == "renamed":
                steps.append(("folder flushed", line))
        elif name == "close" and fd is not None and args == str(fd):
            steps.append(("closed", line))
            fd = None
        elif name.startswith("rename") and result == 0 and len(quoted) == 2 and quoted[1] == target:
            steps.append(("renamed", line))
    order = [step for step, _ in steps]
    # Writes come in one or more calls: one step.
    order = [s for i, s in enumerate(order) if not (s == "written" and i and order[i - 1] == "written")]
    want = (["made", "written", "flushed", "closed", "renamed", "folder flushed"]
            if how == "replaced" else ["opened", "written", "flushed", "closed"])
    if order != want:
        print(f"{target}: the steps were {order}, not {want}:", file=sys.stderr)
        for _, line in steps:
            print("  " + line, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(check(*sys.argv[1:4]))
