#!/usr/bin/env python3
"""Console runs of mojicircle on 10,000, 100,000 and 1,000,000 texts.

Two selections per size: every text at its own centre, and half of the texts
repeating a centre already served. Prints the wall time, the processor (user +
system) time and the peak memory (maximum resident set) of each run, and the
growth of the times from one size to the next: linear growth is a ratio near 10
(the goal is at most 12). The processor time is the steadier figure on a busy
machine.

    python3 bench/CircleRun_bench.py [path/to/mojicircle] [sizes...]
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

HEADER = [
    "hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1",
    "lg0 1",
    "ly0 1",
    "lc1",
    "lt1",
    "cn3",
]


def write_exchange_file(path, n, repeated):
    """n texts; with repeated, texts 2k and 2k+1 share one centre."""
    distinct = n // 2 if repeated else n
    stride = 7919  # prime: the centres come in a scattered order
    with open(path, "w", encoding="utf-8-sig", newline="\r\n") as f:
        for line in HEADER:
            f.write(line + "\n")
        for i in range(n):
            k = (i * stride) % n
            c = k // 2 if repeated else k
            c %= distinct
            x = (c % 1000) * 12.5 + 0.125
            y = (c // 1000) * 8.75 - 0.0625
            f.write(f'ch {x:g} {y:g} 1 0 "文字{c}\n')


def run(binary, n, repeated):
    folder = tempfile.mkdtemp(prefix="mojicircle-bench-")
    try:
        write_exchange_file(os.path.join(folder, "JWC_TEMP.TXT"), n, repeated)
        start = time.perf_counter()
        proc = subprocess.Popen([binary, "--dir", folder, "--ok"],
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(proc.pid, 0)
        seconds = time.perf_counter() - start
        if os.waitstatus_to_exitcode(status) != 0:
            sys.exit(f"mojicircle failed on {n} texts")
        with open(os.path.join(folder, "JWC_TEMP.TXT"), encoding="utf-8-sig") as f:
            circles = sum(1 for line in f if line.startswith("ci "))
        expected = n // 2 if repeated else n
        if circles != expected:
            sys.exit(f"{n} texts: {circles} circles, expected {expected}")
        cpu = usage.ru_utime + usage.ru_stime
        return seconds, cpu, usage.ru_maxrss / 1024.0  # ru_maxrss is in KiB on Linux
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    binary = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        here, "..", "build", "default", "mojicircle", "console", "mojicircle")
    sizes = [int(s) for s in sys.argv[2:]] or [10_000, 100_000, 1_000_000]
    print(f"{'selection':<16}{'texts':>10}{'wall s':>9}{'cpu s':>9}{'peak MiB':>10}"
          f"{'wall ratio':>12}{'cpu ratio':>11}")
    for repeated in (False, True):
        label = "half repeated" if repeated else "all distinct"
        previous = None
        for n in sizes:
            seconds, cpu, mib = run(binary, n, repeated)
            wall_ratio = f"{seconds / previous[0]:.2f}" if previous else "-"
            cpu_ratio = f"{cpu / previous[1]:.2f}" if previous else "-"
            print(f"{label:<16}{n:>10}{seconds:>9.3f}{cpu:>9.3f}{mib:>10.1f}"
                  f"{wall_ratio:>12}{cpu_ratio:>11}", flush=True)
            previous = (seconds, cpu)


if __name__ == "__main__":
    main()
