#!/usr/bin/env bash
# jwcview as a user runs it: cases.sh JWCVIEW FIXTURES CASE. Every picture it
# writes is parsed by Python's XML parser (expat).
set -euo pipefail
jwcview=$1
fixtures=$2
case=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
cannot_run() {
  [ -z "${CI:-}" ] || fail "cannot run here: $*"
  echo "SKIP [$case]: $*"
  exit 77
}
# shellcheck source=../faults.sh
. "$(dirname "$0")/../faults.sh"
# well_formed FILE: the file is one well-formed SVG document.
py=python3
[ -x /usr/bin/python3 ] && py=/usr/bin/python3
well_formed() {
  "$py" -c 'import sys, xml.etree.ElementTree as E
r = E.parse(sys.argv[1]).getroot()
assert r.tag == "{http://www.w3.org/2000/svg}svg", r.tag' "$1" || fail "$1 is not a well-formed SVG"
}
# run EXPECTED-STATUS ARGS...: runs jwcview, keeps stdout and stderr.
run() {
  local want=$1
  shift
  local status=0
  "$jwcview" "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
  [ "$status" = "$want" ] || fail "jwcview $* exited $status, not $want: $(cat "$scratch/err")"
}

case $case in
help_and_version)
  run 0 --help
  grep -q '^Usage: jwcview FILE' "$scratch/out" || fail "--help prints no usage"
  run 0 --version
  grep -Eq '^jwcview [0-9]+\.[0-9]+' "$scratch/out" || fail "--version: $(cat "$scratch/out")"
  ;;
usage_errors)
  for args in "" "$fixtures/reader/every_kind.txt" "-o x.svg" "a b -o x.svg" \
    "--bogus a -o x.svg" "a -o" "a --size 3 -o x.svg" "a --size=big -o x.svg" \
    "--no-legend=1 a -o x.svg"; do
    # shellcheck disable=SC2086
    run 2 $args
    grep -q '^jwcview: ' "$scratch/err" || fail "no message for: $args"
    [ ! -e x.svg ] || fail "a usage error wrote a picture"
  done
  ;;
draws_a_file)
  run 0 "$fixtures/reader/every_kind.txt" -o "$scratch/p.svg"
  [ ! -s "$scratch/err" ] || fail "messages on stderr: $(cat "$scratch/err")"
  well_formed "$scratch/p.svg"
  grep -q '<circle' "$scratch/p.svg" || fail "no circle drawn"
  # The same picture on standard output.
  run 0 "$fixtures/reader/every_kind.txt" -o -
  cmp -s "$scratch/out" "$scratch/p.svg" || fail "-o - differs from the file"
  ;;
commands_over_selection)
  printf 'lc5\r\nci 50 50 30\r\n' >"$scratch/commands.txt"
  run 0 "$fixtures/reader/every_kind.txt" --commands "$scratch/commands.txt" -o "$scratch/p.svg"
  well_formed "$scratch/p.svg"
  grep -q '<g id="commands"' "$scratch/p.svg" || fail "no commands group"
  grep -q 'commands written back' "$scratch/p.svg" || fail "no legend"
  run 0 "$fixtures/reader/every_kind.txt" -c "$scratch/commands.txt" --no-legend -o "$scratch/q.svg"
  ! grep -q 'id="legend"' "$scratch/q.svg" || fail "a legend despite --no-legend"
  # An answer still beginning with hq, in each encoding the host and tools write:
  # the host draws none of it, and neither does the picture.
  printf 'hq\r\nci 50 50 30\r\n' >"$scratch/hq-ansi.txt"
  printf '\xEF\xBB\xBFhq\r\nci 50 50 30\r\n' >"$scratch/hq-utf8.txt"
  printf '\xFF\xFEh\0q\0\r\0\n\0c\0i\0' >"$scratch/hq-utf16.txt"
  printf 'hq' >"$scratch/hq-alone.txt"
  for answer in hq-ansi hq-utf8 hq-utf16 hq-alone; do
    run 0 "$fixtures/reader/every_kind.txt" -c "$scratch/$answer.txt" -o "$scratch/hq.svg"
    well_formed "$scratch/hq.svg"
    ! grep -q '<g id="commands' "$scratch/hq.svg" || fail "$answer: its commands are drawn"
    grep -q 'the answer still begins with hq' "$scratch/hq.svg" || fail "$answer: no word in the legend"
    grep -q 'still begins with hq' "$scratch/err" || fail "$answer: no note on stderr"
  done
  # A first line that only looks like it is a command line: drawn.
  printf 'hqx\r\nci 50 50 30\r\n' >"$scratch/not-hq.txt"
  printf '%070d\r\nci 50 50 30\r\n' 0 >"$scratch/long-first.txt"
  for answer in not-hq long-first; do
    run 0 "$fixtures/reader/every_kind.txt" -c "$scratch/$answer.txt" -o "$scratch/drawn.svg"
    grep -q '<g id="commands"' "$scratch/drawn.svg" || fail "$answer: its commands are not drawn"
  done
  ;;
empty_and_unreadable)
  : >"$scratch/empty.txt"
  run 0 "$scratch/empty.txt" -o "$scratch/empty.svg"
  well_formed "$scratch/empty.svg"
  # An input that cannot be read draws no picture, and an older picture of that
  # name stays as it was: a message, exit 1.
  printf 'an older picture' >"$scratch/old.svg"
  run 1 "$scratch/missing.txt" -o "$scratch/old.svg"
  grep -q "cannot read $scratch/missing.txt: No such file or directory" "$scratch/err" ||
    fail "no message: $(cat "$scratch/err")"
  run 1 "$scratch" -o "$scratch/old.svg"
  run 1 "$scratch/empty.txt" -c "$scratch/missing.txt" -o "$scratch/old.svg"
  run 1 "$scratch/missing.txt" -o -
  [ ! -s "$scratch/out" ] || fail "a picture on standard output for a missing file"
  [ "$(cat "$scratch/old.svg")" = "an older picture" ] || fail "the older picture was touched"
  [ ! -e "$scratch/missing.svg" ] || fail "a picture of nothing"
  run 1 "$scratch/empty.txt" -o "$scratch/no/such/folder/p.svg"
  grep -q 'cannot write' "$scratch/err" || fail "no message for an unwritable picture"
  ;;
read_fails_part_way)
  # Reads that fail with EIO part-way, through a preloaded shim, of the input
  # and of the commands: exit 1, a message, no new picture.
  [ -n "${READ_FAILS_SHIM:-}" ] || fail "READ_FAILS_SHIM names no shim"
  cp "$fixtures/reader/every_kind.txt" "$scratch/JWC_TEMP.TXT"
  printf 'lc5\r\nci 50 50 30\r\n' >"$scratch/answer.txt"
  for at in 0 100; do
    for args in "$scratch/JWC_TEMP.TXT" "$scratch/answer.txt -c $scratch/JWC_TEMP.TXT"; do
      printf 'an older picture' >"$scratch/p.svg"
      status=0
      # shellcheck disable=SC2086
      LD_PRELOAD=$READ_FAILS_SHIM JWW_EIO_NAME=JWC_TEMP.TXT JWW_EIO_AFTER=$at \
        ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 \
        "$jwcview" $args -o "$scratch/p.svg" >"$scratch/out" 2>"$scratch/err" || status=$?
      [ "$status" = 1 ] || fail "exit $status for '$args' failing at $at"
      grep -qF "jwcview: cannot read $scratch/JWC_TEMP.TXT: a read error part-way: it could not be read whole" \
        "$scratch/err" || fail "message for '$args' failing at $at: $(cat "$scratch/err")"
      [ "$(cat "$scratch/p.svg")" = "an older picture" ] || fail "a picture for '$args' failing at $at"
    done
  done
  ;;
picture_not_whole)
  # A picture that cannot be written whole: into a device that takes no byte (as
  # a file and as standard output), and onto a disk that fills part-way. Exit 1
  # with a message; the device stays a device, and no part of a picture is left.
  full=$(full_device)
  run 1 "$fixtures/reader/every_kind.txt" -o "$full"
  grep -qF "jwcview: cannot write $full: No space left on device" "$scratch/err" ||
    fail "message: $(cat "$scratch/err")"
  [ -c "$full" ] || fail "$full was removed"
  status=0
  "$jwcview" "$fixtures/reader/every_kind.txt" -o - >"$full" 2>"$scratch/err" || status=$?
  [ "$status" = 1 ] || fail "exit $status for standard output into $full"
  grep -qF "jwcview: cannot write standard output: No space left on device" "$scratch/err" ||
    fail "message: $(cat "$scratch/err")"
  small_disk "$scratch/disk" 4
  run 1 "$fixtures/reader/every_kind.txt" -o "$scratch/disk/p.svg"
  [ ! -e "$scratch/disk/p.svg" ] || fail "part of a picture left on the full disk"
  ;;
bad_input)
  # Numbers out of range, odd bytes, control characters and markup in texts.
  printf 'ci 1e400 0 5\r\n0 0 1e309 1\r\nch 0 0 1 0 "<a&b>\x01\xff\xfe\r\nBL 0 0 ]]>&\r\nci 0 0 5 0 90 0 0\r\n' \
    >"$scratch/bad.txt"
  run 0 "$scratch/bad.txt" -o "$scratch/bad.svg"
  well_formed "$scratch/bad.svg"
  grep -q 'not drawn' "$scratch/err" || fail "skipped entities not reported"
  # Bytes of a fixed pseudo-random sequence, with line breaks among them.
  "$py" -c 'import random, sys; random.seed(11)
sys.stdout.buffer.write(bytes(random.choice(b"ci sl0123456789.-\r\n\x00\xff\x81") if random.random() < 0.7 else random.randrange(256) for _ in range(20000)))' >"$scratch/random.txt"
  run 0 "$scratch/random.txt" -o "$scratch/random.svg"
  well_formed "$scratch/random.svg"
  ;;
*)
  fail "unknown case $case"
  ;;
esac
echo "ok $case"
