#!/usr/bin/env python3
"""Compares two text files that must be equal but for the last bits of their
numbers: the text between the numbers must be the same, and each pair of
numbers equal within a relative 1e-9 (an absolute 1e-12 near zero). The
Windows and the Linux C libraries compute sines and cosines to slightly
different last bits, and a picture that turns a text by 90 degrees writes
cos(90) = 6.1e-17 on one and 6.12e-17 on the other.

    same_numbers.py A B    exit 0 when they match, 1 (and the first difference) when not
"""
import re
import sys

NUMBER = re.compile(rb"-?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")


def split(data):
    return NUMBER.split(data), [float(m) for m in NUMBER.findall(data)]


def main():
    a, b = (open(p, "rb").read() for p in sys.argv[1:3])
    (text_a, nums_a), (text_b, nums_b) = split(a), split(b)
    if text_a != text_b:
        for i, (x, y) in enumerate(zip(text_a, text_b)):
            if x != y:
                print(f"text differs: {x[:80]!r} / {y[:80]!r}")
                break
        else:
            print("one file has more text than the other")
        return 1
    differing = 0
    for x, y in zip(nums_a, nums_b):
        if abs(x - y) > max(1e-12, 1e-9 * max(abs(x), abs(y))):
            print(f"numbers differ: {x!r} / {y!r}")
            return 1
        differing += x != y
    print(f"same text, {len(nums_a)} numbers, {differing} of them equal only within 1e-9")
    return 0


if __name__ == "__main__":
    sys.exit(main())
