#!/bin/bash
# Makes the tool authors' Windows zip of a MinGW build folder and tests it as a
# tool author gets it: unpacked into a fresh folder with a Japanese name it holds
# the headers, the static libraries, the CMake package, jwcdump.exe, jwcview.exe
# and the guide, and nothing that needs a DLL beside it; under Wine the two
# programs give the Linux programs' output on the bundled examples in both
# encodings, from a Japanese folder; docs/examples/line_lengths.cpp and
# examples/recolour build against the unpacked folder with MinGW-w64
# (find_package(JwwGaibu)) and answer under Wine as their Linux builds do.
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
want="./bin/jwcdump.exe ./bin/jwcview.exe ./include/JwwGaibu/EntKinds.h ./include/JwwGaibu/JwwGaibu.h ./include/JwwGaibu/MyFunc.h \
./include/JwwGaibu/TextFile.h ./include/JwwGaibu/Version.h ./lib/cmake/JwwGaibu/JwwGaibuConfig.cmake \
./lib/cmake/JwwGaibu/JwwGaibuConfigVersion.cmake ./lib/cmake/JwwGaibu/JwwGaibuTargets-release.cmake \
./lib/cmake/JwwGaibu/JwwGaibuTargets.cmake ./lib/libjwwgaibu.a ./lib/libmyfunc.a \
./share/doc/JwwGaibu/example-scaled-1to100.png ./share/doc/JwwGaibu/examples/CMakeLists.txt \
./share/doc/JwwGaibu/examples/line_lengths.cpp ./share/doc/JwwGaibu/examples/raise_texts.cpp \
./share/doc/JwwGaibu/writing-tools.md "
[ "$found" = "$want" ] || fail "the zip holds '$found', expected '$want'"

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

# Two tools built against the unpacked zip with MinGW-w64, and against the
# installed Linux build, answer the same.
cmake --install "$NATIVE" --prefix "$WORK/linux-prefix" >"$WORK/install.log" 2>&1 ||
  { cat "$WORK/install.log" >&2; fail "installing $NATIVE failed"; }
build_tool() { # name source-folder
  cmake -S "$SRC/$2" -B "$WORK/linux-$1" -G Ninja -DCMAKE_PREFIX_PATH="$WORK/linux-prefix" \
    >"$WORK/$1-linux.log" 2>&1 && cmake --build "$WORK/linux-$1" >>"$WORK/$1-linux.log" 2>&1 ||
    { cat "$WORK/$1-linux.log" >&2; fail "$1 does not build against the Linux package"; }
  cmake -S "$SRC/$2" -B "$WORK/windows-$1" -G Ninja -DCMAKE_SYSTEM_NAME=Windows \
    -DCMAKE_CXX_COMPILER=x86_64-w64-mingw32-g++-posix -DCMAKE_PREFIX_PATH="$PKG" \
    -DCMAKE_EXE_LINKER_FLAGS=-static >"$WORK/$1-windows.log" 2>&1 &&
    cmake --build "$WORK/windows-$1" >>"$WORK/$1-windows.log" 2>&1 ||
    { cat "$WORK/$1-windows.log" >&2; fail "$1 does not build against the unpacked zip with MinGW-w64"; }
  only_system_dlls "$WORK/windows-$1/$1.exe"
}
build_tool line_lengths docs/examples
build_tool recolour examples/recolour
for example in JWC_TEMP.TXT cp932/JWC_TEMP.TXT; do
  for tool in "line_lengths" "recolour 5"; do
    set -- $tool
    run="$WORK/answers/$1/$(dirname "$example")"
    mkdir -p "$run/linux" "$run/windows"
    cp "$SRC/examples/$example" "$run/linux/JWC_TEMP.TXT"
    cp "$SRC/examples/$example" "$run/windows/JWC_TEMP.TXT"
    (cd "$run/linux" && "$WORK/linux-$1/$1" "${@:2}") || fail "$tool (Linux) failed on examples/$example"
    (cd "$run/windows" && wine_run "$WORK/windows-$1/$1.exe" "${@:2}") ||
      fail "$tool.exe failed on examples/$example"
    cmp -s "$run/linux/JWC_TEMP.TXT" "$run/windows/JWC_TEMP.TXT" ||
      fail "$tool.exe answers otherwise than its Linux build on examples/$example"
    cmp -s "$run/linux/JWC_TEMP.TXT" "$SRC/examples/$example" &&
      fail "$tool left examples/$example as it was"
  done
done

ls -l "$BUILD/$NAME.zip" | awk '{print $5, $NF}'
echo "release win64 library: passed"
