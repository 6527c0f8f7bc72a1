#!/usr/bin/env bash
# faults.sh JWG_FAULTS GOOD: the fault cases of the C++ model once through the C
# interface: reads failing with EIO part-way (at the first byte and later; the
# preloaded shim READ_FAILS_SHIM), and a write failing part-way as on a full disk.
set -u
faults=$1 good=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
[ -n "${READ_FAILS_SHIM:-}" ] || fail "READ_FAILS_SHIM names no shim"
cp "$good" "$scratch/bad.txt"
for at in 0 100; do
  LD_PRELOAD=$READ_FAILS_SHIM JWW_EIO_NAME=bad.txt JWW_EIO_AFTER=$at \
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 \
    "$faults" read "$good" "$scratch/bad.txt" || fail "a read failing at byte $at"
done
printf 'hq\r\n' >"$scratch/JWC_TEMP.TXT"
"$faults" save "$scratch/JWC_TEMP.TXT" || fail "a write failing part-way"
[ -z "$(ls -A "$scratch" | grep -v '^bad.txt$')" ] || fail "left behind: $(ls -A "$scratch")"
echo "faults through the C interface: passed"
