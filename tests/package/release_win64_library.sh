#!/bin/bash
# Makes the tool authors' Windows zip of a MinGW build folder and tests it as a
# tool author gets it: unpacked into a fresh folder with a Japanese name it holds
# the quick start (README.md), the toolchain file, the headers, the static
# libraries, the CMake package, jwcdump.exe, jwcview.exe, the guide with its
# pictures and examples, and nothing that needs a DLL beside it; every relative
# link of its documents leads to something in it. Under Wine the two programs
# give the Linux programs' output on the bundled examples in both encodings, from
# a Japanese folder. The quick start's commands run word for word, from a folder
# with a Japanese name and a blank, and the tool it builds answers through the
# sample batch file (cmd /c) as its Linux build does, also on a Japanese path
# given as the batch file's argument; recolour builds without the toolchain file
# and without -static and still needs no DLL beside it; each answers under Wine
# as its Linux build does, in both encodings.
# Usage: release_win64_library.sh MINGW_BUILD_DIR NATIVE_BUILD_DIR
#   (NATIVE_BUILD_DIR: a built default preset, whose programs are the reference)
set -euo pipefail
BUILD=$(cd "$1" && pwd)
NATIVE=$(cd "$2" && pwd)
SRC=$(cd "$(dirname "$0")/../.." && pwd)
VERSION=$(sed -n 's/^#define JWWGAIBU_VERSION "\(.*\)"$/\1/p' "$BUILD/include/JwwGaibu/Version.h")
[ -n "$VERSION" ] || { echo "FAIL: no version in $BUILD" >&2; exit 1; }
fail() { echo "FAIL [release win64 library]: $*" >&2; exit 1; }

export WINEDEBUG=-all LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
export WINEPREFIX="${WINEPREFIX:-$BUILD/wineprefix}"
[ -d "$WINEPREFIX" ] || wineboot -i >/dev/null 2>&1 || true
wine_run() { bash "$SRC/cmake/wine-run.sh" "$@"; }

NAME="jwwgaibu-$VERSION-win64-mingw"
rm -f "$BUILD/$NAME.zip"
(cd "$BUILD" && cpack -G ZIP >cpack-library.log 2>&1) ||
  { cat "$BUILD/cpack-library.log" >&2; fail "cpack failed"; }
[ -f "$BUILD/$NAME.zip" ] || fail "no $NAME.zip"

WORK="$BUILD/library-check"
rm -rf "$WORK"
PKG="$WORK/ツール作者/jwwgaibu"
mkdir -p "$PKG"
(cd "$PKG" && cmake -E tar xf "$BUILD/$NAME.zip")
found=$(cd "$PKG" && find . -type f | LC_ALL=C sort | tr '\n' ' ')
D=./share/doc/JwwGaibu
# The headers: the one list the install rules read, and the generated Version.h.
headers=$(sed 's|^|./include/JwwGaibu/|' "$(dirname "$0")/../../cmake/InstalledHeaders.txt")
want="./README.md ./bin/jwcdump.exe ./bin/jwcview.exe ./bin/jwg.dll $headers ./include/JwwGaibu/Version.h \
./lib/cmake/JwwGaibu/JwwGaibuConfig.cmake \
./lib/cmake/JwwGaibu/JwwGaibuConfigVersion.cmake ./lib/cmake/JwwGaibu/JwwGaibuTargets-release.cmake \
./lib/cmake/JwwGaibu/JwwGaibuTargets.cmake ./lib/jwg.def ./lib/jwg.lib ./lib/libjwg.dll.a \
./lib/libjwwgaibu.a ./lib/libmyfunc.a \
./mingw-w64-toolchain.cmake $D/example-preview.png $D/example-scaled-1to100.png \
$D/examples/CMakeLists.txt $D/examples/JWC_TEMP.TXT $D/examples/cp932/JWC_TEMP.TXT \
$D/examples/line_lengths.cpp $D/examples/raise_texts.bat $D/examples/raise_texts.cpp \
$D/examples/recolour/CMakeLists.txt $D/examples/recolour/recolour.cpp \
$D/examples/scaled-1to100/JWC_TEMP.TXT $D/writing-tools.md"
# The bindings (the Python package, the C# files, the Pascal unit) and the guide's
# tools in Python and C#.
B=./share/JwwGaibu/bindings
want="$want $D/examples/LineLengths.cs $D/examples/RaiseTexts.cs \
$D/examples/line_lengths.py $D/examples/raise_texts.py $B/dotnet/JwwGaibu.Records.cs \
$B/dotnet/JwwGaibu.cs $B/pascal/jwg.pas $B/python/README.md $B/python/jwwgaibu/__init__.py \
$B/python/jwwgaibu/_lib.py $B/python/jwwgaibu/_records.py $B/python/jwwgaibu/myfunc.py \
$B/python/pyproject.toml"
want="$(tr ' ' '\n' <<<"$want" | grep . | LC_ALL=C sort | tr '\n' ' ')"
[ "$found" = "$want" ] || fail "the zip holds '$found', expected '$want'"
# The shipped copies are the tree's own.
for f in docs/examples/raise_texts.bat examples/cp932/JWC_TEMP.TXT examples/recolour/recolour.cpp; do
  cmp -s "$SRC/$f" "$PKG/$D/examples/${f#*examples/}" || fail "the zip's copy of $f differs"
done
python3 "$SRC/tests/package/check_links.py" "$PKG" 2 || fail "the zip's documents have broken links"

# The quick start is the same in README.md and in the guide: the block after
# the paragraph that begins it.
quick_start() { # document
  awk '/^From Linux \(Debian:/ {on = 1} on && /^    / {print substr($0, 5); got = 1; next}
       got {exit}' "$1"
}
quick=$(quick_start "$PKG/README.md")
[ -n "$quick" ] || fail "README.md has no quick start"
[ "$quick" = "$(quick_start "$PKG/$D/writing-tools.md" | sed "s/1\.0\.0/$VERSION/")" ] ||
  fail "the quick starts of README.md and the guide differ"

# Static: a program needs only DLLs that every Windows system has.
only_system_dlls() {
  local dlls
  dlls=$(x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p' | tr '\n' ' ')
  for dll in $dlls; do
    case "${dll,,}" in
    kernel32.dll | msvcrt.dll | shell32.dll | user32.dll | advapi32.dll) ;;
    *) fail "$(basename "$1") needs $dll (all it needs: $dlls)" ;;
    esac
  done
}
# The C interface's DLL: the runtimes inside it, only jwg_ names exported (those
# of its .def), and jwg.lib an import library in Visual Studio's own form, which
# MinGW's linker reads too: a C program linked against it runs.
only_system_dlls "$PKG/bin/jwg.dll"
exports=$(x86_64-w64-mingw32-objdump -p "$PKG/bin/jwg.dll" | sed -n 's/^\s*\[ *[0-9]*\] \(jwg_[A-Za-z0-9_]*\)$/\1/p' | sort)
others=$(x86_64-w64-mingw32-objdump -p "$PKG/bin/jwg.dll" | sed -n 's/^\s*\[ *[0-9]*\] \([A-Za-z_][A-Za-z0-9_@]*\)$/\1/p' | grep -v '^jwg_' || true)
[ -n "$exports" ] && [ -z "$others" ] || fail "jwg.dll exports names not jwg_: $others"
[ "$exports" = "$(sed -n 's/^  \(jwg_[A-Za-z0-9_]*\)$/\1/p' "$PKG/lib/jwg.def" | sort)" ] ||
  fail "jwg.dll's exports are not those of jwg.def"
[ "$(head -c 8 "$PKG/lib/jwg.lib")" = '!<arch>' ] || fail "jwg.lib is no library"
# Visual Studio's short import records: the signature 0000 FFFF at a member's start.
python3 -c 'import sys; d=open(sys.argv[1],"rb").read(); sys.exit(0 if d.count(b"\x00\x00\xff\xff\x00\x00\x64\x86") >= 50 else 1)' \
  "$PKG/lib/jwg.lib" || fail "jwg.lib holds no import records of Visual Studio's form for x64"
# Its version resource: the name and the version, in UTF-16 as Windows reads them.
python3 -c 'import sys; d=open(sys.argv[1],"rb").read(); sys.exit(0 if all(w.encode("utf-16-le") in d for w in ("OriginalFilename", "jwg.dll", sys.argv[2])) else 1)' \
  "$PKG/bin/jwg.dll" "$VERSION" || fail "jwg.dll has no version resource naming jwg.dll $VERSION"
mkdir -p "$WORK/c-tool"
cp "$PKG/bin/jwg.dll" "$WORK/c-tool/"
x86_64-w64-mingw32-gcc -std=c99 -Wall -Wextra -pedantic -Werror -I"$PKG/include" \
  -o "$WORK/c-tool/line_lengths.exe" "$SRC/tests/capi/line_lengths_linked.c" "$SRC/tests/capi/line_lengths.c" \
  "$PKG/lib/jwg.lib" || fail "a C program does not link against jwg.lib"
for example in JWC_TEMP.TXT cp932/JWC_TEMP.TXT; do
  enc=utf8
  [ "$example" = cp932/JWC_TEMP.TXT ] && enc=cp932
  cp "$SRC/examples/$example" "$WORK/c-tool/JWC_TEMP.TXT"
  (cd "$WORK/c-tool" && wine_run ./line_lengths.exe) || fail "the C tool linked against jwg.lib failed"
  cmp -s "$WORK/c-tool/JWC_TEMP.TXT" "$SRC/tests/fixtures/capi/line_lengths_$enc.txt" ||
    fail "the C tool linked against jwg.lib answers otherwise than the C++ example on examples/$example"
done

for exe in jwcdump jwcview; do
  only_system_dlls "$PKG/bin/$exe.exe"
  out=$(wine_run "$PKG/bin/$exe.exe" --version) || fail "$exe.exe --version failed"
  [ "$out" = "$exe $VERSION" ] || fail "$exe.exe --version printed '$out'"
done

# The programs on the bundled examples, from a Japanese folder, against the Linux ones.
same_svg() { python3 "$SRC/tests/package/same_numbers.py" "$1" "$2" >/dev/null; }
for example in JWC_TEMP.TXT cp932/JWC_TEMP.TXT scaled-1to100/JWC_TEMP.TXT; do
  dir="$WORK/図面/$(dirname "$example")"
  mkdir -p "$dir/回答"
  cp "$SRC/examples/$example" "$dir/JWC_TEMP.TXT"
  cp "$SRC/examples/$example" "$dir/回答/JWC_TEMP.TXT"
  "$NATIVE/mojicircle/console/mojicircle" --dir "$dir/回答" --enclose --ok >/dev/null 2>&1
  (
    cd "$dir"
    "$NATIVE/tools/jwcdump/jwcdump" JWC_TEMP.TXT >linux.json
    wine_run "$PKG/bin/jwcdump.exe" JWC_TEMP.TXT >windows.json
    wine_run "$PKG/bin/jwcdump.exe" "$(winepath -w "$dir/JWC_TEMP.TXT" 2>/dev/null)" >windows-full-path.json
    "$NATIVE/tools/jwcview/jwcview" JWC_TEMP.TXT --commands 回答/JWC_TEMP.TXT -o linux.svg
    wine_run "$PKG/bin/jwcview.exe" JWC_TEMP.TXT --commands 回答/JWC_TEMP.TXT -o 絵.svg
  ) || fail "a program failed on examples/$example"
  cmp -s "$dir/linux.json" "$dir/windows.json" || fail "jwcdump.exe differs from jwcdump on examples/$example"
  cmp -s "$dir/linux.json" "$dir/windows-full-path.json" ||
    fail "jwcdump.exe with a full Windows path differs on examples/$example"
  grep -q '"st":"居間・食堂"' "$dir/linux.json" || fail "jwcdump read no room name from examples/$example"
  same_svg "$dir/linux.svg" "$dir/絵.svg" ||
    fail "jwcview.exe draws examples/$example otherwise than jwcview: $(python3 "$SRC/tests/package/same_numbers.py" "$dir/linux.svg" "$dir/絵.svg")"
done

# Their messages are in the console's code page (932): a Japanese name reads right.
rc=0
(cd "$WORK/図面" && wine_run "$PKG/bin/jwcdump.exe" 回答) >/dev/null 2>"$WORK/folder.log" || rc=$?
[ "$rc" = 1 ] || fail "jwcdump.exe on a folder exited $rc, not 1"
[ "$(iconv -f CP932 -t UTF-8 "$WORK/folder.log" | tr -d '\r')" = "jwcdump: 回答 is a folder, not a file" ] ||
  fail "jwcdump.exe on a folder said: $(cat "$WORK/folder.log")"

# The quick start, word for word, from a folder with a Japanese name and a blank.
QS="$WORK/クイック スタート"
mkdir -p "$QS"
cp "$BUILD/$NAME.zip" "$QS/"
started=$SECONDS
(cd "$QS" && bash -euo pipefail -c "$quick") >"$WORK/quick-start.log" 2>&1 ||
  { cat "$WORK/quick-start.log" >&2; fail "the quick start failed"; }
echo "quick start: $((SECONDS - started)) s"
grep -q 'DLL Name' "$WORK/quick-start.log" || fail "the quick start showed no DLL imports"
only_system_dlls "$QS/build/raise_texts.exe"
only_system_dlls "$QS/build/line_lengths.exe"

# The same tools, and recolour, built against the installed Linux build: the
# reference answers.
cmake --install "$NATIVE" --prefix "$WORK/linux-prefix" >"$WORK/install.log" 2>&1 ||
  { cat "$WORK/install.log" >&2; fail "installing $NATIVE failed"; }
build_linux() { # build-folder source-folder
  cmake -S "$SRC/$2" -B "$WORK/$1" -G Ninja -DCMAKE_PREFIX_PATH="$WORK/linux-prefix" \
    >"$WORK/$1.log" 2>&1 && cmake --build "$WORK/$1" >>"$WORK/$1.log" 2>&1 ||
    { cat "$WORK/$1.log" >&2; fail "$2 does not build against the Linux package"; }
}
build_linux linux-examples docs/examples
build_linux linux-recolour examples/recolour
# recolour from the zip without the toolchain file and without -static, as on
# a MinGW-w64 that needs none: the package alone links it statically.
cmake -S "$PKG/$D/examples/recolour" -B "$QS/build-recolour" -G Ninja -DCMAKE_SYSTEM_NAME=Windows \
  -DCMAKE_CXX_COMPILER=x86_64-w64-mingw32-g++-posix -DCMAKE_PREFIX_PATH="$PKG" \
  >"$WORK/recolour-windows.log" 2>&1 &&
  cmake --build "$QS/build-recolour" >>"$WORK/recolour-windows.log" 2>&1 ||
  { cat "$WORK/recolour-windows.log" >&2; fail "recolour does not build against the unpacked zip"; }
only_system_dlls "$QS/build-recolour/recolour.exe"

# The host's way: the batch file in the folder where the host put JWC_TEMP.TXT,
# which ran above; its answer is raise_texts 2 of the Linux build.
reference() { # answer-file linux-program args...: runs the Linux program on a copy
  local dir
  dir=$(mktemp -d "$WORK/reference.XXXX")
  cp "$SRC/examples/$1" "$dir/JWC_TEMP.TXT"
  (cd "$dir" && "${@:2}" >/dev/null) || fail "$2 (Linux) failed on examples/$1"
  echo "$dir/JWC_TEMP.TXT"
}
want=$(reference JWC_TEMP.TXT "$WORK/linux-examples/raise_texts" 2)
cmp -s "$want" "$QS/図面 フォルダ/JWC_TEMP.TXT" ||
  fail "raise_texts.bat answered otherwise than raise_texts 2 on Linux"
cmp -s "$want" "$SRC/examples/JWC_TEMP.TXT" && fail "raise_texts 2 left the example as it was"

# A Japanese path as the batch file's argument: a file in code page 932 in
# another Japanese folder with a blank; and a missing one, refused in the
# console's code page (932) with the path whole.
other="$QS/別の 図面"
mkdir -p "$other"
cp "$SRC/examples/cp932/JWC_TEMP.TXT" "$other/"
winpath=$(winepath -w "$other/JWC_TEMP.TXT" 2>/dev/null)
(cd "$QS/図面 フォルダ" && wine_run cmd /c raise_texts.bat "$winpath") >"$WORK/argument.log" 2>&1 ||
  { cat "$WORK/argument.log" >&2; fail "raise_texts.bat with a Japanese path failed"; }
want=$(reference cp932/JWC_TEMP.TXT "$WORK/linux-examples/raise_texts" 2)
cmp -s "$want" "$other/JWC_TEMP.TXT" ||
  fail "raise_texts.bat answered otherwise than raise_texts 2 on Linux for a Japanese path"
missing=$(winepath -w "$other" 2>/dev/null)'\無い\JWC_TEMP.TXT'
rc=0
(cd "$QS/図面 フォルダ" && wine_run cmd /c raise_texts.bat "$missing") >/dev/null 2>"$WORK/missing.log" || rc=$?
[ "$rc" = 3 ] || fail "raise_texts.bat on a missing Japanese path exited $rc, not 3"
message=$(iconv -f CP932 -t UTF-8 "$WORK/missing.log" | tr -d '\r') ||
  fail "the message on a missing file is not in code page 932: $(cat "$WORK/missing.log")"
grep -qF "raise_texts: cannot read $missing" <<<"$message" ||
  fail "the message on a missing file reads '$message'"
# On a console (Wine's, on a terminal) it reads right too: the tool writes it
# through the console's UTF-16 interface, not as bytes of some code page.
term=$(cd "$QS/図面 フォルダ" &&
  script -qc 'wine raise_texts.exe 2 "Z:\無い 図面\JWC_TEMP.TXT"' /dev/null </dev/null | tr -d '\r') || true
grep -qF 'raise_texts: cannot read Z:\無い 図面\JWC_TEMP.TXT' <<<"$term" ||
  fail "the message on a console reads '$term'"

# Each tool built from the zip answers as its Linux build does, in both encodings.
for example in JWC_TEMP.TXT cp932/JWC_TEMP.TXT; do
  for tool in "line_lengths" "recolour 5"; do
    set -- $tool
    exe="$QS/build/$1.exe"
    [ "$1" = recolour ] && exe="$QS/build-recolour/recolour.exe"
    linux="$WORK/linux-examples/$1"
    [ "$1" = recolour ] && linux="$WORK/linux-recolour/recolour"
    want=$(reference "$example" "$linux" "${@:2}")
    run="$WORK/answers/$1/$(dirname "$example")"
    mkdir -p "$run"
    cp "$SRC/examples/$example" "$run/JWC_TEMP.TXT"
    (cd "$run" && wine_run "$exe" "${@:2}") || fail "$tool.exe failed on examples/$example"
    cmp -s "$want" "$run/JWC_TEMP.TXT" ||
      fail "$tool.exe answers otherwise than its Linux build on examples/$example"
    cmp -s "$want" "$SRC/examples/$example" && fail "$tool left examples/$example as it was"
  done
done

ls -l "$BUILD/$NAME.zip" | awk '{print $5, $NF}'
echo "release win64 library: passed"
