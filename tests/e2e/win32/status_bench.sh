#!/bin/bash
# Measures the repaint of the status line under Wine (see status_bench.cpp).
# Usage: status_bench.sh BUILD_DIR   (the mingw build folder, after the
# win32_e2e_prefix test has made the Wine prefix)
set -u
. "$(dirname "$0")/lib.sh"
BUILD=$1
E2E_TIME_LIMIT=900
e2e_init status_bench "$BUILD/tests/e2e/win32/status_bench.exe" "" "$BUILD/tests/e2e/win32"
cp "$E2E_EXE" "$E2E_SCRATCH/" || fail "cannot copy the program"
(cd "$E2E_SCRATCH" && timeout 600 wine status_bench.exe) >"$E2E_SCRATCH/wine.log" 2>&1
cat "$E2E_SCRATCH/status_bench.txt" || fail "no figures"
