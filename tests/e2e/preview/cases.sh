#!/usr/bin/env bash
# mojicircle --preview: cases.sh MOJICIRCLE FIXTURES CASE. The preview runs what OK
# runs, in memory: the picture holds the circles OK would write, and both files
# stay byte for byte as they were.
set -euo pipefail
bin=$1
fixtures=$2
case=$3
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
py=python3
[ -x /usr/bin/python3 ] && py=/usr/bin/python3

fail() {
  echo "FAIL [$case]: $*" >&2
  exit 1
}
cannot_run() {
  [ -z "${CI:-}" ] || fail "cannot run here: $*"
  echo "SKIP [$case]: $*"
  exit 77
}
# shellcheck source=../faults.sh
. "$here/../faults.sh"
# fresh NAME FIXTURE [SETTINGS]: a program folder with a copy of the fixture.
fresh() {
  mkdir -p "$scratch/$1"
  cp "$fixtures/$2/JWC_TEMP.TXT" "$scratch/$1/"
  [ -z "${3:-}" ] || printf '%s' "$3" >"$scratch/$1/mojicircle.dat"
  echo "$scratch/$1"
}
# fingerprint DIR: every file of the folder with its checksum.
fingerprint() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }

settings=$'\xEF\xBB\xBF''50'$'\r\n''50'$'\r\n''1'$'\r\n''2'$'\r\n''0'$'\r\n''0'$'\r\n''1'$'\r\n''10'$'\r\n''2'$'\r\n''0'$'\r\n'

case $case in
same_circles_as_ok)
  for fixture in basic paper scale100; do
    for flags in "" "--enclose --round 1" "--fixed --radius 3 --radius2 1 --radius3 2"; do
      a=$(fresh "a_$fixture" "$fixture" "$settings")
      b=$(fresh "b_$fixture" "$fixture" "$settings")
      before=$(fingerprint "$a")
      # shellcheck disable=SC2086
      "$bin" --dir "$a" $flags --preview "$scratch/p.svg" </dev/null 2>/dev/null ||
        fail "preview of $fixture with '$flags' exited $?"
      [ "$(fingerprint "$a")" = "$before" ] || fail "the preview changed a file ($fixture, $flags)"
      # shellcheck disable=SC2086
      "$bin" --dir "$b" $flags --ok </dev/null 2>/dev/null || fail "--ok exited $?"
      "$py" "$here/same_circles.py" "$scratch/p.svg" "$b/JWC_TEMP.TXT" >/dev/null ||
        fail "$fixture with '$flags'"
      rm -rf "$a" "$b"
    done
  done
  ;;
no_settings_file_stays_none)
  a=$(fresh a basic)
  "$bin" --dir "$a" --preview - </dev/null >"$scratch/p.svg" 2>/dev/null || fail "exit $?"
  [ ! -e "$a/mojicircle.dat" ] || fail "the preview wrote a settings file"
  "$py" -c 'import sys, xml.etree.ElementTree as E; E.parse(sys.argv[1])' "$scratch/p.svg" ||
    fail "the picture on standard output is not well-formed"
  ;;
no_radius)
  a=$(fresh a basic)
  before=$(fingerprint "$a")
  status=0
  "$bin" --dir "$a" --fixed --radius 0 --preview "$scratch/p.svg" </dev/null >/dev/null 2>&1 ||
    status=$?
  [ "$status" = 1 ] || fail "exit $status, not 1"
  [ ! -e "$scratch/p.svg" ] || fail "a picture without a radius"
  [ "$(fingerprint "$a")" = "$before" ] || fail "files changed"
  ;;
usage)
  a=$(fresh a basic)
  for flags in "--preview" "--preview x.svg --ok" "--cancel --preview x.svg"; do
    status=0
    # shellcheck disable=SC2086
    "$bin" --dir "$a" $flags </dev/null >/dev/null 2>"$scratch/err" || status=$?
    [ "$status" = 2 ] || fail "'$flags' exited $status, not 2"
    grep -q '^mojicircle: ' "$scratch/err" || fail "no message for '$flags'"
  done
  status=0
  "$bin" --dir "$a" --preview "$scratch/no/such/p.svg" </dev/null >/dev/null 2>"$scratch/err" ||
    status=$?
  [ "$status" = 1 ] || fail "an unwritable picture exited $status"
  grep -q 'cannot write' "$scratch/err" || fail "no message for an unwritable picture"
  ;;
picture_not_whole)
  # A picture that cannot be written whole, small (an empty selection) and
  # large: into a device that takes no byte, as a file and as standard output,
  # and onto a full disk. Exit 1 with a message, the device stays a device, no
  # part of a picture is left, and both files stay as they were.
  a=$(fresh a basic)
  printf 'hq\r\n' >"$scratch/a/JWC_TEMP.TXT"
  b=$(fresh b basic)
  full=$(full_device)
  small_disk "$scratch/disk" 0
  for d in "$a" "$b"; do
    before=$(fingerprint "$d")
    for into in "$full" - "$scratch/disk/p.svg"; do
      status=0
      if [ "$into" = - ]; then
        "$bin" --dir "$d" --preview - </dev/null >"$full" 2>"$scratch/err" || status=$?
        want="mojicircle: cannot write standard output: No space left on device"
      else
        "$bin" --dir "$d" --preview "$into" </dev/null >/dev/null 2>"$scratch/err" || status=$?
        want="mojicircle: cannot write $into: No space left on device"
      fi
      [ "$status" = 1 ] || fail "exit $status into $into ($d)"
      grep -qF "$want" "$scratch/err" || fail "message into $into: $(cat "$scratch/err")"
      [ -c "$full" ] || fail "$full was removed"
      [ ! -e "$scratch/disk/p.svg" ] || fail "part of a picture left on the full disk"
      [ "$(fingerprint "$d")" = "$before" ] || fail "files changed ($d, into $into)"
    done
  done
  ;;
*)
  fail "unknown case"
  ;;
esac
echo "ok $case"
