#!/usr/bin/env bash
# jwcdump with faults of its input and its output: cases.sh JWCDUMP FIXTURES CASE.
# JWCDUMP_RUNNER runs the program (Wine for jwcdump.exe); READ_FAILS_SHIM is the
# preloaded shim that makes reads fail part-way (a Linux build's case).
set -u
jwcdump=$1
fixtures=$2
case_name=$3
runner=${JWCDUMP_RUNNER:-}
scratch=$(mktemp -d)
trap 'chmod -R u+rwx "$scratch" 2>/dev/null; rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL [$case_name]: $*" >&2
  exit 1
}
cannot_run() {
  [ -z "${CI:-}" ] || fail "cannot run here: $*"
  echo "SKIP [$case_name]: $*"
  exit 77
}
# shellcheck source=../faults.sh
. "$(dirname "$0")/../faults.sh"

# dump OUT ARGS...: runs jwcdump with its standard output into OUT; sets rc and err.
dump() {
  local out=$1
  shift
  # shellcheck disable=SC2086
  $runner "$jwcdump" "$@" </dev/null >"$out" 2>"$scratch/.err"
  rc=$?
  err=$(tr -d '\r' <"$scratch/.err")
}

good="$fixtures/reader/every_kind.txt"

case $case_name in
inputs_not_read)
  # A file that is not there, or cannot be read whole: a message, exit 1, and no
  # model printed, whose defaults would pass for an empty selection.
  dump "$scratch/out" "$scratch/missing/JWC_TEMP.TXT"
  [ $rc -eq 1 ] || fail "exit $rc for a missing file"
  [[ $err == "jwcdump: cannot read $scratch/missing/JWC_TEMP.TXT: No such file or directory" ]] ||
    fail "message: $err"
  [ ! -s "$scratch/out" ] || fail "a model printed for a missing file: $(head -c 80 "$scratch/out")"
  if [ -z "$runner" ]; then
    # Reads that fail with EIO part-way, at the first byte and later.
    [ -n "${READ_FAILS_SHIM:-}" ] || fail "READ_FAILS_SHIM names no shim"
    cp "$good" "$scratch/JWC_TEMP.TXT"
    for at in 0 100; do
      LD_PRELOAD=$READ_FAILS_SHIM JWW_EIO_NAME=JWC_TEMP.TXT JWW_EIO_AFTER=$at \
        ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 \
        dump "$scratch/out" "$scratch/JWC_TEMP.TXT"
      [ $rc -eq 1 ] || fail "exit $rc for a read failing at $at"
      [[ $err == "jwcdump: cannot read $scratch/JWC_TEMP.TXT: a read error part-way: it could not be read whole" ]] ||
        fail "message for a read failing at $at: $err"
      [ ! -s "$scratch/out" ] || fail "a model printed after a read error at $at"
    done
    # No read permission, as a user whom the permission binds.
    need_unprivileged jwcdump
    chmod 000 "$scratch/JWC_TEMP.TXT"
    unprivileged "$jwcdump" "$scratch/JWC_TEMP.TXT" </dev/null >"$scratch/out" 2>"$scratch/.err"
    rc=$?
    [ $rc -eq 1 ] || fail "exit $rc without read permission"
    [ "$(cat "$scratch/.err")" = "jwcdump: cannot read $scratch/JWC_TEMP.TXT: Permission denied" ] ||
      fail "message without read permission: $(cat "$scratch/.err")"
    [ ! -s "$scratch/out" ] || fail "a model printed without read permission"
  fi
  ;;
output_not_whole)
  # Standard output that takes no byte, and one on a disk that fills part-way:
  # a message and exit 1, not a model cut short with exit 0.
  full=$(full_device)
  dump "$full" "$good"
  [ $rc -eq 1 ] || fail "exit $rc into $full"
  [ "$err" = "jwcdump: the model could not be written whole to standard output: No space left on device" ] ||
    fail "message into $full: $err"
  [ -c "$full" ] || fail "$full is gone"
  small_disk "$scratch/disk" 4
  dump "$scratch/disk/model.json" "$good"
  [ $rc -eq 1 ] || fail "exit $rc on a full disk"
  [[ $err == "jwcdump: the model could not be written whole to standard output: "* ]] ||
    fail "message on a full disk: $err"
  # What a sound disk takes: the same run is whole and exits 0.
  dump "$scratch/model.json" "$good"
  [ $rc -eq 0 ] || fail "exit $rc on a sound disk: $err"
  [ "$(tail -c 2 "$scratch/model.json" | od -An -c | tr -d ' ')" = '}\n' ] || fail "the model is not whole"
  ;;
*)
  fail "no such case"
  ;;
esac
echo "ok [$case_name]"
