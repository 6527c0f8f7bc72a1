#!/bin/bash
# Makes the Windows zip of a MinGW build folder and tests it as the draftsman gets
# it: unpacked into a fresh folder it holds the program and the usage text (UTF-8
# with a byte-order mark, CR LF), and the program works from that folder under Wine.
# Usage: release_win64.sh BUILD_DIR   (after ctest made the Wine prefix there)
set -euo pipefail
BUILD=$(cd "$1" && pwd)
SRC=$(cd "$(dirname "$0")/../.." && pwd)
VERSION=$(sed -n 's/^#define JWWGAIBU_VERSION "\(.*\)"$/\1/p' "$BUILD/include/JwwGaibu/Version.h")
[ -n "$VERSION" ] || { echo "FAIL: no version in $BUILD" >&2; exit 1; }
fail() { echo "FAIL [release win64]: $*" >&2; exit 1; }

NAME="mojicircle-$VERSION-win64"
rm -f "$BUILD/$NAME.zip"
(cd "$BUILD" && cpack -G ZIP >cpack.log 2>&1) || { cat "$BUILD/cpack.log" >&2; fail "cpack failed"; }
[ -f "$BUILD/$NAME.zip" ] || fail "no $NAME.zip"

WORK="$BUILD/release-check"
rm -rf "$WORK" && mkdir -p "$WORK"
(cd "$WORK" && cmake -E tar xf "$BUILD/$NAME.zip")
found=$(cd "$WORK" && find . -type f | sort | tr '\n' ' ')
[ "$found" = "./README.txt ./mojicircle.bat ./mojicircle.exe " ] ||
  fail "the zip holds '$found', expected README.txt, mojicircle.bat and mojicircle.exe"

# The batch file the host starts the program from: code page 932, CR LF, the
# description first, then the directives (the file beside it, lengths in paper
# millimetres), then the program.
BAT="$WORK/mojicircle.bat"
bat=$(iconv -f CP932 -t UTF-8 "$BAT") || fail "mojicircle.bat is not code page 932"
[ "$(grep -c $'\r$' "$BAT")" -eq "$(tr -cd '\n' <"$BAT" | wc -c)" ] || fail "mojicircle.bat has lines without CR LF"
[ "$(printf '%s\n' "$bat" | tr -d '\r' | sed 1d)" = "$(printf 'REM #jww\nREM #cd\nREM #bz\nREM #e\nmojicircle.exe')" ] ||
  fail "mojicircle.bat's lines after its description are not the directives and the program"
case "$(printf '%s\n' "$bat" | head -n1)" in "REM "*mojicircle*) ;; *) fail "mojicircle.bat does not begin with its description" ;; esac

TEXT="$WORK/README.txt"
[ "$(head -c 3 "$TEXT" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "README.txt has no byte-order mark"
iconv -f UTF-8 -t UTF-8 "$TEXT" >/dev/null || fail "README.txt is not UTF-8"
[ "$(tail -c 2 "$TEXT" | od -An -tx1 | tr -d ' ')" = 0d0a ] || fail "README.txt's last line has no CR LF"
lines=$(tr -cd '\n' <"$TEXT" | wc -c)
crlf=$(grep -c $'\r$' "$TEXT" || true)
[ "$lines" -eq "$crlf" ] || fail "README.txt has $lines lines, $crlf of them ended by CR LF"
for word in "$VERSION" mojicircle.dat JWC_TEMP.TXT Esc 作図タイプ 半径2増分 丸め "REM #bz" hq; do
  grep -q "$word" "$TEXT" || fail "README.txt does not mention $word"
done

# The released copy keeps its version resource.
MOJICIRCLE_EXE="$WORK/mojicircle.exe" WINEPREFIX="$BUILD/tests/e2e/win32/wineprefix" \
  WINEDEBUG=-all wine "$BUILD/tests/e2e/win32/version_resource_test.exe" >"$WORK.version.log" 2>&1 ||
  { cat "$WORK.version.log" >&2; fail "the released program's version resource is wrong"; }

# One scenario with the program in the unpacked folder, as beside the host.
E2E_IN_PLACE=1 bash "$SRC/tests/e2e/win32/scenario_ok.sh" "$WORK/mojicircle.exe" \
  "$SRC/tests/fixtures/win32" "$BUILD/tests/e2e/win32" || fail "the unpacked program failed"

ls -l "$BUILD/$NAME.zip" | awk '{print $5, $NF}'
echo "release win64: passed"
