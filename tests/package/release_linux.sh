#!/bin/bash
# Makes the Linux release packages of a native build folder and tests them as a
# tool author gets them: the .tar.gz holds what it should; the .deb, unpacked with
# dpkg-deb, gives a consumer that builds and runs, and programs that start.
# Usage: release_linux.sh BUILD_DIR
set -euo pipefail
BUILD=$(cd "$1" && pwd)
SRC=$(cd "$(dirname "$0")/../.." && pwd)
VERSION=$(sed -n 's/^#define JWWGAIBU_VERSION "\(.*\)"$/\1/p' "$BUILD/include/JwwGaibu/Version.h")
[ -n "$VERSION" ] || { echo "FAIL: no version in $BUILD" >&2; exit 1; }
fail() { echo "FAIL [release linux]: $*" >&2; exit 1; }

rm -f "$BUILD"/jwwgaibu-*.tar.gz "$BUILD"/jwwgaibu_*.deb
(cd "$BUILD" && cpack -G "TGZ;DEB" >cpack.log 2>&1) || { cat "$BUILD/cpack.log" >&2; fail "cpack failed"; }
TGZ="$BUILD/jwwgaibu-$VERSION-Linux.tar.gz"
DEB=$(ls "$BUILD"/jwwgaibu_"$VERSION"_*.deb 2>/dev/null | head -n1)
[ -f "$TGZ" ] || fail "no $TGZ"
[ -n "$DEB" ] || fail "no .deb for $VERSION"

# The headers: the one list the install rules read, and the generated Version.h.
headers=$(sed 's|^|include/JwwGaibu/|' "$(dirname "$0")/../../cmake/InstalledHeaders.txt")
want="bin/mojicircle bin/jwcdump $headers
include/JwwGaibu/Version.h lib/libjwwgaibu.a lib/libmyfunc.a lib/libjwg.so lib/libjwg.so.1
lib/cmake/JwwGaibu/JwwGaibuConfig.cmake lib/cmake/JwwGaibu/JwwGaibuConfigVersion.cmake
lib/cmake/JwwGaibu/JwwGaibuTargets.cmake share/doc/JwwGaibu/writing-tools.md
share/doc/JwwGaibu/examples/raise_texts.bat share/doc/JwwGaibu/examples/recolour/recolour.cpp
share/doc/JwwGaibu/examples/cp932/JWC_TEMP.TXT"
# The bindings and the guide's tools in Python and C#.
want="$want share/JwwGaibu/bindings/python/jwwgaibu/__init__.py share/JwwGaibu/bindings/python/pyproject.toml
share/JwwGaibu/bindings/dotnet/JwwGaibu.cs share/JwwGaibu/bindings/pascal/jwg.pas
share/doc/JwwGaibu/examples/line_lengths.py share/doc/JwwGaibu/examples/RaiseTexts.cs"
[ -f "$BUILD/tools/jwcview/jwcview" ] && want="$want bin/jwcview"
listing=$(tar -tzf "$TGZ")
for f in $want; do
  grep -qx "jwwgaibu-$VERSION-Linux/$f" <<<"$listing" || fail "the .tar.gz lacks $f"
done

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
dpkg-deb -x "$DEB" "$WORK/root"
[ "$(dpkg-deb -f "$DEB" Package)" = jwwgaibu ] || fail "the .deb is not called jwwgaibu"
[ "$(dpkg-deb -f "$DEB" Version)" = "$VERSION" ] || fail "the .deb's version is not $VERSION"
for f in $want; do
  [ -e "$WORK/root/usr/$f" ] || fail "the .deb lacks /usr/$f"
done
# Every relative link of the shipped documents leads to something shipped, in
# the .deb and in the .tar.gz.
python3 "$SRC/tests/package/check_links.py" "$WORK/root/usr" 1 || fail "the .deb's documents have broken links"
mkdir "$WORK/tgz" && tar -xzf "$TGZ" -C "$WORK/tgz"
python3 "$SRC/tests/package/check_links.py" "$WORK/tgz/jwwgaibu-$VERSION-Linux" 1 ||
  fail "the .tar.gz's documents have broken links"
# The tests' fault plan is not in the package: no header declares it, no
# library holds its code.
! grep -rlE 'TFaultPlan|Faults\(\)' "$WORK/root/usr/include" || fail "an installed header declares TFaultPlan"
for lib in "$WORK"/root/usr/lib/*.a; do
  symbols=$(nm -C "$lib") || fail "nm failed on $lib"
  ! grep -E 'TFaultPlan|FileIo::Faults\(\)' <<<"$symbols" || fail "$lib holds the fault plan"
done
# Every program starts and names the package's version (the console front end
# once its --help lists --version).
for program in mojicircle jwcdump jwcview; do
  exe="$WORK/root/usr/bin/$program"
  [ -x "$exe" ] || continue
  help=$("$exe" --help) || fail "$program --help failed"
  if [ "$program" = mojicircle ] && ! grep -q -- --version <<<"$help"; then
    echo "note: $program has no --version yet; --help ran"
    continue
  fi
  out=$("$exe" --version) || fail "$program --version failed"
  [ "$out" = "$program $VERSION" ] || fail "$program --version printed '$out'"
done
cmake -DPREFIX="$WORK/root/usr" -DWORK_DIR="$WORK/consumer" -DCONSUMER_DIR="$SRC/tests/package" \
  -DGENERATOR=Ninja -DCXX=g++ -DVERSION="$VERSION" -P "$SRC/tests/package/run.cmake" \
  >"$WORK/consumer.log" 2>&1 ||
  { cat "$WORK/consumer.log" >&2; fail "the consumer does not build or run against the unpacked .deb"; }

ls -l "$TGZ" "$DEB" | awk '{print $5, $NF}'
tar -tvzf "$TGZ" | awk '$3 > 0 {print $3, $6}'
echo "release linux: passed"
