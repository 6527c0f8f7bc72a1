#!/usr/bin/env bash
# The C# binding under Mono: JwwGaibu.cs compiled as a library (warnings are
# errors), its test program against libjwg.so, every value of the fixtures equal to
# jwcdump's, and the guide's tools in C# answering as the C++ ones.
#   dotnet_test.sh SOURCE_DIR LIBJWG JWCDUMP WRITER_SCRIPT LINE_LENGTHS_CPP RAISE_TEXTS_CPP PYTHON WORK_DIR
set -euo pipefail
src=$1 lib=$2 jwcdump=$3 writer=$4 line_lengths=$5 raise_texts=$6 python=$7 work=$8
rm -rf "$work"
mkdir -p "$work/bin"
# Mono finds "jwg" as libjwg.so on the library path.
ln -s "$lib" "$work/bin/libjwg.so"
export LD_LIBRARY_PATH="$work/bin${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
mcs -warnaserror -target:library -out:"$work/bin/JwwGaibu.dll" \
  "$src/bindings/dotnet/JwwGaibu.cs" "$src/bindings/dotnet/JwwGaibu.Records.cs"
for prog in "tests/bindings/dotnet/ModelTest.cs" "docs/examples/LineLengths.cs" "docs/examples/RaiseTexts.cs"; do
  name=$(basename "$prog" .cs)
  mcs -warnaserror -r:"$work/bin/JwwGaibu.dll" -out:"$work/bin/$name.exe" "$src/$prog"
done
mono "$work/bin/ModelTest.exe" check "$src" "$writer" "$work/check"
for f in examples/JWC_TEMP.TXT examples/cp932/JWC_TEMP.TXT examples/scaled-1to100/JWC_TEMP.TXT \
         tests/fixtures/reader/every_kind.txt tests/fixtures/services/every_kind.txt; do
  "$python" "$src/tests/bindings/compare_dump.py" "$jwcdump" "$src/$f" -- mono "$work/bin/ModelTest.exe" dump
done
"$python" "$src/tests/bindings/same_answers.py" "$src/examples" "$work/line_lengths" "$line_lengths" - \
  -- mono "$work/bin/LineLengths.exe"
"$python" "$src/tests/bindings/same_answers.py" "$src/examples" "$work/raise_texts" "$raise_texts" 2 \
  -- mono "$work/bin/RaiseTexts.exe"
