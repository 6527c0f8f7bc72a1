#!/usr/bin/env bash
# Builds mojicircle, writes the preview picture of the bundled exchange file
# (build/example-preview.svg), runs it with circles that enclose their texts
# (--enclose, rounded up to 1 mm) on a copy of the file, and prints the commands
# it wrote back for the host.
#   bash examples/run-example.sh          the UTF-8 example (with the mark), in paper
#                                         millimetres as the batch file's #bz asks
#   bash examples/run-example.sh cp932    the same selection in code page 932
#   bash examples/run-example.sh scaled   a 1:100 drawing written without #bz
set -euo pipefail
cd "$(dirname "$0")/.."

example=examples/JWC_TEMP.TXT
[ "${1:-}" = cp932 ] && example=examples/cp932/JWC_TEMP.TXT
[ "${1:-}" = scaled ] && example=examples/scaled-1to100/JWC_TEMP.TXT

# A build of its own, without the tests and benchmarks: it needs only the
# compiler, CMake and Ninja (.ci/install-deps.sh --demo). CI runs this script with
# JWW_DEMO_WERROR=ON, so that a warning a newcomer would see fails there.
build=build/demo
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DJWW_BUILD_TESTS=OFF \
  -DJWW_BUILD_BENCH=OFF -DJWW_WERROR="${JWW_DEMO_WERROR:-OFF}" >/dev/null
cmake --build "$build" --target mojicircle

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$example" "$scratch/JWC_TEMP.TXT"

# The picture of what OK will do, written before the run changes the file.
preview="$PWD/build/example-preview.svg"
"$build"/mojicircle/console/mojicircle --dir "$scratch" --enclose --preview "$preview" 2>/dev/null
echo "--- preview of the run (selection and circles): $preview"

echo "--- mojicircle --dir $scratch --enclose --ok   (on a copy of $example)"
"$build"/mojicircle/console/mojicircle --dir "$scratch" --enclose --ok

# The file comes back in the encoding it was read in: UTF-8 with the mark, or
# code page 932. Shown as UTF-8 without the carriage returns.
echo "--- commands written into JWC_TEMP.TXT:"
if [ "$(head -c 3 "$scratch/JWC_TEMP.TXT" | od -An -tx1 | tr -d ' \n')" = efbbbf ]; then
  tail -c +4 "$scratch/JWC_TEMP.TXT" | tr -d '\r'
else
  iconv -f CP932 -t UTF-8 "$scratch/JWC_TEMP.TXT" | tr -d '\r'
fi
echo "--- settings kept in mojicircle.dat:"
tail -c +4 "$scratch/mojicircle.dat" | tr -d '\r' | paste -sd ' '
