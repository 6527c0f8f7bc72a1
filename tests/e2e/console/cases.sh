#!/usr/bin/env bash
# One end-to-end case of the console front end.
#   cases.sh MOJICIRCLE FIXTURES CASE
# Every case works in a scratch folder that stands in for the program's folder.
set -u
bin=$1
fixtures=$2
case_name=$3

scratch=$(mktemp -d)
trap 'chmod -R u+rwx "$scratch" 2>/dev/null; rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL [$case_name]: $*" >&2
  exit 1
}

bom=$'\xEF\xBB\xBF'
default_settings="${bom}50"$'\r\n'"50"$'\r\n'"0"$'\r\n'"0"$'\r\n'"0"$'\r\n'"0"$'\r\n'"0"$'\r\n'"10"$'\r\n'"0"$'\r\n'"0"$'\r\n'

# The lines, each ended by CR LF (printed, so that no trailing break is lost
# to a command substitution: use as "$(crlf a b)x" and strip the x).
crlf() { printf '%s\r\n' "$@"; printf x; }

# Runs mojicircle in folder $1 with the remaining flags, stdin not a terminal;
# sets rc, out (stdout) and err (stderr).
run() {
  local dir=$1
  shift
  "$bin" --dir "$dir" "$@" </dev/null >"$scratch/.out" 2>"$scratch/.err"
  rc=$?
  out=$(cat "$scratch/.out")
  err=$(cat "$scratch/.err")
}

# fresh NAME FIXTURE: a folder holding a copy of a fixture's exchange file.
fresh() {
  mkdir -p "$scratch/$1"
  cp "$fixtures/$2/JWC_TEMP.TXT" "$scratch/$1/"
  echo "$scratch/$1"
}

expect_file() { # FILE EXPECTED-BYTES
  [ -f "$1" ] || fail "$1 missing"
  local got
  got=$(cat "$1"; printf x)
  [ "${got%x}" = "${2%x}" ] || fail "$(basename "$1") differs:
$(od -c "$1" | head -20)"
}

case $case_name in
confirmed_run)
  d=$(fresh run basic)
  run "$d" --ok
  [ $rc -eq 0 ] || fail "exit $rc: $err"
  expect_file "$d/JWC_TEMP.TXT" "$bom$(crlf lg0 ly0 lc1 lt1 'ci 11.75 21.5 10' 'ci -1.5 5.25 10' 'ci 19.75 -7.5 10')"
  expect_file "$d/mojicircle.dat" "$default_settings"
  # Not a terminal: only the final status line.
  [ "$err" = "ファイル生成中です" ] || fail "stderr: $err"
  ;;

cancel_keeps_files)
  for how in --cancel ""; do
    d=$(fresh "cancel$how" basic)
    printf '%s' "${bom}10"$'\r\n'"20"$'\r\n'"3"$'\r\n' >"$d/mojicircle.dat"
    cp "$d/JWC_TEMP.TXT" "$scratch/temp.orig"
    cp "$d/mojicircle.dat" "$scratch/dat.orig"
    run "$d" --radius 3 --colour 5 $how
    [ $rc -eq 0 ] || fail "exit $rc with '$how'"
    cmp -s "$d/JWC_TEMP.TXT" "$scratch/temp.orig" || fail "exchange file changed by '$how'"
    cmp -s "$d/mojicircle.dat" "$scratch/dat.orig" || fail "settings file changed by '$how'"
  done
  ;;

radius_check)
  d=$(fresh nodat basic)
  cp "$d/JWC_TEMP.TXT" "$scratch/temp.orig"
  for r in 0 -3 abc; do
    run "$d" --radius "$r" --ok
    [ $rc -eq 1 ] || fail "exit $rc for radius $r"
    [[ $err == *"半径値を入力して下さい"* ]] || fail "no message for radius $r: $err"
    cmp -s "$d/JWC_TEMP.TXT" "$scratch/temp.orig" || fail "exchange file changed"
    [ ! -e "$d/mojicircle.dat" ] || fail "settings file written"
  done
  # With a settings file in place, it stays as it was too.
  printf '%s' "$default_settings" >"$d/mojicircle.dat"
  run "$d" --radius 0 --width 30 --ok
  [ $rc -eq 1 ] || fail "exit $rc"
  expect_file "$d/mojicircle.dat" "$default_settings"
  cmp -s "$d/JWC_TEMP.TXT" "$scratch/temp.orig" || fail "exchange file changed"
  # The enclosing circle needs no radius.
  run "$d" --radius 0 --enclose --ok
  [ $rc -eq 0 ] || fail "exit $rc with the enclosing circle"
  ;;

settings_kept)
  d=$(fresh first basic)
  run "$d" --colour 3 --linetype 12 --width 25 --enclose --round 1 --radius 4 --radius2 1.5 --ok
  [ $rc -eq 0 ] || fail "exit $rc: $err"
  expected="$bom$(crlf lg0 ly0 lc3 lt13 'ci 11.75 21.5 2.3' 'ci 11.75 21.5 3.8' \
    'ci -1.5 5.25 5.5' 'ci -1.5 5.25 7' 'ci 19.75 -7.5 2.3' 'ci 19.75 -7.5 3.8')"
  expect_file "$d/JWC_TEMP.TXT" "$expected"
  settings="$bom$(crlf 50 50 3 12 25 1 1 4 1.5 0)"
  expect_file "$d/mojicircle.dat" "$settings"
  # The next start takes the same choices without any flag.
  cp "$fixtures/basic/JWC_TEMP.TXT" "$d/"
  run "$d"
  [[ $out == *"線色        : 線色3 [3]"* ]] || fail "state: $out"
  [[ $out == *"作図タイプ  : 文字を囲む円"* ]] || fail "state: $out"
  run "$d" --ok
  [ $rc -eq 0 ] || fail "second run exit $rc"
  expect_file "$d/JWC_TEMP.TXT" "$expected"
  expect_file "$d/mojicircle.dat" "$settings"
  ;;

paper_millimetres)
  d=$(fresh paper paper)
  run "$d" --radius 2 --radius2 1 --ok
  [ $rc -eq 0 ] || fail "exit $rc"
  expect_file "$d/JWC_TEMP.TXT" "$bom$(crlf bz lg0 ly0 lc1 lt1 'ci 2 2 2' 'ci 2 2 3')"
  expect_file "$d/mojicircle.dat" "$bom$(crlf 50 50 0 0 0 0 0 2 1 0)"
  ;;

layer_group_scale)
  d=$(fresh scale scale100)
  run "$d" --radius 2 --radius2 1 --width 35 --ok
  [ $rc -eq 0 ] || fail "exit $rc"
  # Code page 932 in, code page 932 out (no mark); the radii in drawing units.
  expect_file "$d/JWC_TEMP.TXT" "$(crlf lg2 ly5 lc2 lt1 lw35 'ci 105 201 200' 'ci 105 201 300')"
  # The settings keep the values as entered.
  expect_file "$d/mojicircle.dat" "$bom$(crlf 50 50 0 0 35 0 0 2 1 0)"
  ;;

unreadable_exchange_file)
  # A folder where the exchange file should be: nothing to read or replace.
  mkdir -p "$scratch/dir/JWC_TEMP.TXT"
  run "$scratch/dir" --ok
  [ $rc -eq 0 ] || fail "exit $rc"
  [ -d "$scratch/dir/JWC_TEMP.TXT" ] || fail "the folder was removed"
  expect_file "$scratch/dir/mojicircle.dat" "$default_settings"
  run "$scratch/dir"
  [[ $out == *"文字：0　寸法図形：0"* ]] || fail "state: $out"
  # Bytes that are no text at all: an empty selection, the drawing state only.
  mkdir -p "$scratch/bin"
  for _ in $(seq 512); do printf '\x81\x00\xfc\xff\x80\xa0\x7f\x01'; done >"$scratch/bin/JWC_TEMP.TXT"
  run "$scratch/bin" --ok
  [ $rc -eq 0 ] || fail "exit $rc"
  expect_file "$scratch/bin/JWC_TEMP.TXT" "$(crlf lg0 ly0 lc1 lt1)"
  # A file without read permission (only where permissions hold).
  mkdir -p "$scratch/locked"
  cp "$fixtures/basic/JWC_TEMP.TXT" "$scratch/locked/"
  chmod 000 "$scratch/locked/JWC_TEMP.TXT"
  if ! cat "$scratch/locked/JWC_TEMP.TXT" >/dev/null 2>&1; then
    run "$scratch/locked"
    [ $rc -eq 0 ] || fail "exit $rc"
    [[ $out == *"文字：0　寸法図形：0"* ]] || fail "state: $out"
  fi
  ;;

no_terminal_prints_state)
  d=$(fresh state basic)
  cp "$d/JWC_TEMP.TXT" "$scratch/temp.orig"
  run "$d" --colour 265 --linetype 60 --round 4 --width 12 --radius2 2
  [ $rc -eq 0 ] || fail "exit $rc"
  for want in "線色        : SXF-256 [265]" "線種        : (選択なし)" "線幅        : 12" \
    "作図タイプ  : 半径値指定" "半径        : 10" "丸め        : 0.0001 [4]" "半径2増分   : 2" \
    "文字：3　寸法図形：1"; do
    [[ $out == *"$want"* ]] || fail "missing '$want' in: $out"
  done
  cmp -s "$d/JWC_TEMP.TXT" "$scratch/temp.orig" || fail "exchange file changed"
  [ ! -e "$d/mojicircle.dat" ] || fail "settings file written"
  ;;

usage_errors)
  d=$(fresh usage basic)
  cp "$d/JWC_TEMP.TXT" "$scratch/temp.orig"
  for args in "--bogus" "--fixed --enclose" "--ok --cancel" "--colour x" "--round" "extra" \
    "--ok=1"; do
    # shellcheck disable=SC2086
    run "$d" $args
    [ $rc -eq 2 ] || fail "exit $rc for '$args'"
    first=$(head -n1 "$scratch/.err")
    [[ $first == mojicircle:* ]] || fail "first line for '$args': $first"
    [[ $err == *"Usage: mojicircle"* ]] || fail "no usage text for '$args'"
  done
  "$bin" --dir "$scratch/missing" --ok </dev/null >/dev/null 2>&1
  [ $? -eq 2 ] || fail "a missing folder is no usage error"
  "$bin" --help >"$scratch/.out" 2>/dev/null || fail "--help failed"
  grep -q -- "--radius2 TEXT" "$scratch/.out" || fail "--help text"
  cmp -s "$d/JWC_TEMP.TXT" "$scratch/temp.orig" || fail "exchange file changed"
  [ ! -e "$d/mojicircle.dat" ] || fail "settings file written"
  ;;

*)
  fail "no such case"
  ;;
esac
echo "ok [$case_name]"
