#!/usr/bin/env python3
"""A binding's dump of a model (lines "path<TAB>value", "name<TAB>#count" for an
array) equals jwcdump's JSON of the same file, value for value:

    compare_dump.py JWCDUMP FILE -- COMMAND...   (COMMAND FILE prints the dump)"""
import json
import subprocess
import sys


def flatten(value, path, out):
    if isinstance(value, dict):
        for k, v in value.items():
            flatten(v, "%s.%s" % (path, k) if path else k, out)
    elif isinstance(value, list):
        out[path] = "#%d" % len(value)
        for i, v in enumerate(value):
            flatten(v, "%s[%d]" % (path, i), out)
    else:
        out[path] = value


def main():
    split = sys.argv.index("--")
    jwcdump, path = sys.argv[1:split]
    command = sys.argv[split + 1:]
    want = {}
    raw = subprocess.run([jwcdump, path], capture_output=True, check=True).stdout
    flatten(json.loads(raw.decode("utf-8", "surrogatepass")), "", want)
    got = {}
    dump = subprocess.run(command + [path], capture_output=True, check=True).stdout
    for line in dump.decode("utf-8").splitlines():
        key, value = line.split("\t", 1)
        got[key] = value if value.startswith("#") else json.loads(value)
    bad = []
    for key, value in want.items():
        if key.startswith("EntSunLine"):  # the reader's scratch record
            continue
        g = got.get(key, "(missing)")
        if isinstance(value, str) and value in ("NaN", "Infinity", "-Infinity"):
            value = float(value)
            same = isinstance(g, float) and (g == value or (g != g and value != value))
        else:
            same = g == value
        if not same:
            bad.append("%s: %r, jwcdump says %r" % (key, g, value))
    if bad:
        print("FAIL on %s:\n%s" % (path, "\n".join(bad[:20])), file=sys.stderr)
        sys.exit(1)
    print("ok: %d values of %s as jwcdump's" % (len(want), path))


if __name__ == "__main__":
    main()
