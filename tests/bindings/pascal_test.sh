#!/usr/bin/env bash
# The Pascal unit bindings/pascal/jwg.pas in Delphi mode under Free Pascal (warnings
# are errors), linked against libjwg.so: the line-lengths program answers as the
# C++ tool on the examples in both encodings.
#   pascal_test.sh SOURCE_DIR LIBJWG LINE_LENGTHS_CPP PYTHON WORK_DIR
set -euo pipefail
src=$1 lib=$2 cpp=$3 python=$4 work=$5
rm -rf "$work"
mkdir -p "$work/bin"
# The library's folder holds it under its SONAME (libjwg.so.N) and as libjwg.so.
libdir=$(dirname "$lib")
fpc -Mdelphi -vw -Sew -Fu"$src/bindings/pascal" -Fl"$libdir" -FE"$work/bin" -FU"$work/bin" \
  "$src/tests/bindings/pascal/line_lengths.pas" >"$work/fpc.log" || { cat "$work/fpc.log"; exit 1; }
"$python" "$src/tests/bindings/same_answers.py" "$src/examples" "$work/answers" "$cpp" - \
  -- env LD_LIBRARY_PATH="$libdir" "$work/bin/line_lengths"
