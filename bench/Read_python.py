#!/usr/bin/env python3
"""The Python binding's read of Read_bench's file (1,000,000 entity lines of mixed
kinds, about 50 MB) beside the one-thread C++ read (OpenTempFile) of the same file:

  open + copy   jwwgaibu.open, then every kind's records copied into one array each
                (one call a kind) and the order list          goal: at most 1.5 times
  open + walk   the same, then every field of every record read as a Python value
                (numbers, and the strings decoded as str)    goal: at most 10 times
                through the records' attributes, and through tuples() (each record
                as a tuple of its values, unpacked in one pass)

Under GLIBC_TUNABLES=glibc.malloc.mmap_threshold=536870912 both processes keep
their large blocks in the heap between the rounds; by default a block above 32 MB
(the copy of 500,000 lines) is new memory in every round, and its page faults
count.

Best of 5 each, processor time (steadier on a busy machine) and wall time, the
model freed included as in the C++ figure. Prints; not a test.

    JWG_LIBRARY=build/default/capi/libjwg.so PYTHONPATH=bindings/python \\
        python3 bench/Read_python.py build/default/bench/Read_bench"""
import operator
import os
import re
import subprocess
import sys
import time

import jwwgaibu


def best_of(n, f):
    walls, cpus = [], []
    for _ in range(n):
        w, c = time.perf_counter(), time.process_time()
        f()
        walls.append(time.perf_counter() - w)
        cpus.append(time.process_time() - c)
    return min(walls), min(cpus)


def getters():
    """For each kind, one attrgetter of every field, nested records' fields included."""
    def names(cls, prefix=""):
        out = []
        for name in cls.fields:
            t = dict(cls._fields_).get(name) or dict(cls._fields_).get("_" + name)
            if isinstance(t, type) and hasattr(t, "fields") and t is not jwwgaibu._records.Str:
                out += names(t, prefix + name + ".")
            else:
                out.append(prefix + name)
        return out
    return {name: operator.attrgetter(*names(cls)) for _, name, _, cls, _ in jwwgaibu._KINDS}


def main():
    read_bench = sys.argv[1] if len(sys.argv) > 1 else "build/default/bench/Read_bench"
    run = subprocess.run([read_bench, "--keep", "--no-micro"], capture_output=True, text=True,
                         check=True)
    print(run.stdout, end="")
    path = re.search(r"^file +(\S+)", run.stdout, re.M).group(1)
    m = re.search(r"^OpenTempFile +([\d.]+) s wall, ([\d.]+) s CPU", run.stdout, re.M)
    cpp_wall, cpp_cpu = float(m.group(1)), float(m.group(2))
    kinds = [k[1] for k in jwwgaibu._KINDS]
    get = getters()
    try:
        def copy():
            jg = jwwgaibu.open(path)
            arrays = [jg.records(k).array for k in kinds]
            order = jg.EntNo.array
            del jg
            return arrays, order

        def walk():
            jg = jwwgaibu.open(path)
            total = 0
            for k in kinds:
                g = get[k]
                for rec in jg.records(k):
                    total += len(g(rec))
            for e in jg.EntNo:
                total += e.yn + e.no
            del jg
            return total

        def walk_tuples():
            jg = jwwgaibu.open(path)
            total = 0
            for k in kinds:
                for row in jg.records(k).tuples():
                    total += len(row)
            for e in jg.EntNo.tuples():
                total += e[0] + e[1]
            del jg
            return total

        records = sum(len(a) for a in copy()[0])
        copy_wall, copy_cpu = best_of(5, copy)
        walk_wall, walk_cpu = best_of(5, walk)
        tuples_wall, tuples_cpu = best_of(5, walk_tuples)
    finally:
        os.remove(path)
    print("--- Python binding (jwwgaibu over libjwg), %d records" % records)
    print("open + copy       %.3f s wall, %.3f s CPU   %.2f wall, %.2f CPU of the C++ read "
          "(goal: at most 1.5)" % (copy_wall, copy_cpu, copy_wall / cpp_wall, copy_cpu / cpp_cpu))
    print("open + walk (attributes) %.3f s wall, %.3f s CPU   %.2f wall, %.2f CPU of the C++ read "
          "(goal: at most 10)" % (walk_wall, walk_cpu, walk_wall / cpp_wall, walk_cpu / cpp_cpu))
    print("  by tuples()     %.3f s wall, %.3f s CPU   %.2f wall, %.2f CPU of the C++ read"
          % (tuples_wall, tuples_cpu, tuples_wall / cpp_wall, tuples_cpu / cpp_cpu))


if __name__ == "__main__":
    main()
