"""same_as_jwcdump.py C_JSON JWCDUMP_JSON: the model as the C interface gave it
(jwg_dump) equals jwcdump's for the same file, key by key: every key of jwcdump's
but the pending dimension line, which the C interface does not hand out. A flag
is 0 or 1 on the C side, false or true on jwcdump's."""
import json
import sys


def same(a, b, path, problems):
    if isinstance(b, bool):
        b = int(b)
    if isinstance(a, dict) and isinstance(b, dict):
        for k in sorted(set(a) | set(b)):
            if k not in a or k not in b:
                problems.append(f"{path}.{k}: only in {'jwg_dump' if k in a else 'jwcdump'}")
            else:
                same(a[k], b[k], f"{path}.{k}", problems)
    elif isinstance(a, list) and isinstance(b, list):
        if len(a) != len(b):
            problems.append(f"{path}: {len(a)} elements, jwcdump {len(b)}")
        for i, (x, y) in enumerate(zip(a, b)):
            same(x, y, f"{path}[{i}]", problems)
    elif a != b or isinstance(a, str) != isinstance(b, str):
        problems.append(f"{path}: {a!r}, jwcdump {b!r}")


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        c = json.load(f)
    with open(sys.argv[2], encoding="utf-8", errors="surrogatepass") as f:
        cpp = json.load(f)
    cpp.pop("EntSunLine", None)
    problems = []
    same(c, cpp, "", problems)
    kinds = [k for k in c if k.startswith("Ent") and isinstance(c[k], list) and k != "EntNo"]
    if len(kinds) != 15:
        problems.append(f"{len(kinds)} kinds of records, not 15")
    for p in problems[:40]:
        print(p)
    sys.exit(1 if problems else 0)


main()
