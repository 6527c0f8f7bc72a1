#!/usr/bin/env bash
# One end-to-end case of the console front end.
#   cases.sh MOJICIRCLE FIXTURES CASE VERSION
# Every case works in a scratch folder that stands in for the program's folder.
set -u
bin=$1
fixtures=$2
case_name=$3
version=${4:-}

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

# The names in folder $1 with their sizes, to show that nothing was created or changed.
listing() { (cd "$1" && find . -printf '%p %s\n' | sort); }

# A selection of N one-letter texts side by side, UTF-8 with the mark.
many_texts() { # N
  printf '\xEF\xBB\xBFlg0 1\r\nly0 2\r\n'
  for i in $(seq "$1"); do printf 'ch %d 0 1 0 A\r\n' "$i"; done
}

# A case that cannot run here fails when CI is set, and is skipped elsewhere.
cannot_run() {
  [ -z "${CI:-}" ] || fail "cannot run here: $*"
  echo "SKIP [$case_name]: $*"
  exit 77
}

# unprivileged, need_unprivileged, full_device, small_disk.
# shellcheck source=../faults.sh
. "$(dirname "$0")/../faults.sh"

# The bytes of a file, for a comparison after it could not be read.
same_file() { cmp -s "$1" "$2" || fail "$1 changed: $(od -c "$1" | head -5)"; }

# A selection of N texts of one Japanese letter, as the host writes it: UTF-8
# with the mark (utf8) or code page 932 without it (cp932).
japanese_texts() { # ENCODING N
  if [ "$1" = utf8 ]; then
    printf '\xEF\xBB\xBF'
    awk -v n="$2" 'BEGIN { printf "lg0 1\r\n"; for (i = 1; i <= n; i++) printf "ch %d 0 1 0 @@\r\n", i }' |
      LC_ALL=C sed 's/@@/\xE6\x96\x87/'
  else
    awk -v n="$2" 'BEGIN { printf "lg0 1\r\n"; for (i = 1; i <= n; i++) printf "ch %d 0 1 0 @@\r\n", i }' |
      LC_ALL=C sed 's/@@/\x95\xB6/'
  fi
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
  # One closing line: the circles, the centres, the file and its encoding.
  [ "$out" = "wrote 3 circles at 3 centres into $d/JWC_TEMP.TXT (UTF-8 with byte-order mark)" ] ||
    fail "closing line: $out"
  # Counted as written: two circles at each centre, a centre served twice counts
  # once, and circles of no radius are not counted.
  d=$(fresh counts basic)
  run "$d" --radius 2 --radius2 1 --ok
  [ "$out" = "wrote 6 circles at 3 centres into $d/JWC_TEMP.TXT (UTF-8 with byte-order mark)" ] ||
    fail "closing line with increments: $out"
  d=$(fresh one paper)
  run "$d" --radius 1 --ok
  [ "$out" = "wrote 1 circle at 1 centre into $d/JWC_TEMP.TXT (UTF-8 with byte-order mark)" ] ||
    fail "closing line of one circle: $out"
  d=$(fresh declined paper)
  run "$d" --radius 1 --radius2 -1 --ok
  [ "$out" = "wrote 1 circle at 1 centre into $d/JWC_TEMP.TXT (UTF-8 with byte-order mark)" ] ||
    fail "closing line with a declined circle: $out"
  d=$(fresh cp932 scale100)
  run "$d" --ok
  [ "$out" = "wrote 1 circle at 1 centre into $d/JWC_TEMP.TXT (Shift_JIS, code page 932)" ] ||
    fail "closing line in code page 932: $out"
  # A text beyond the doubles gets no circle (the host would read "INF" as 0):
  # the closing line counts it.
  mkdir -p "$scratch/huge"
  printf '\xEF\xBB\xBFlg0 1\r\nly0 2\r\nch 1e308 0 1 0 AB\r\nch 1 0 1 0 A\r\nch 0 1e308 1 0 A\r\n' \
    >"$scratch/huge/JWC_TEMP.TXT"
  run "$scratch/huge" --radius 2 --ok
  [ $rc -eq 0 ] || fail "exit $rc with texts beyond the doubles"
  [ "$out" = "wrote 1 circle at 1 centre into $scratch/huge/JWC_TEMP.TXT (UTF-8 with byte-order mark); 2 texts skipped: their circles are not at a finite place or of a finite radius" ] ||
    fail "closing line with skipped texts: $out"
  expect_file "$scratch/huge/JWC_TEMP.TXT" "$bom$(crlf lg0 ly0 lc1 lt1 'ci 1.75 1.5 2')"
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
  for r in 0 -3 ''; do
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
  # Bytes that are no text at all: an empty selection, the drawing state only.
  mkdir -p "$scratch/bin"
  for _ in $(seq 512); do printf '\x81\x00\xfc\xff\x80\xa0\x7f\x01'; done >"$scratch/bin/JWC_TEMP.TXT"
  run "$scratch/bin" --ok
  [ $rc -eq 0 ] || fail "exit $rc"
  expect_file "$scratch/bin/JWC_TEMP.TXT" "$(crlf lg0 ly0 lc1 lt1)"
  # A file without read permission, run by a user without privileges, in a folder
  # that user may write (so that nothing but the tool keeps the file as it is):
  # the dialog says the file could not be read, OK leaves it byte for byte (the
  # host then draws nothing), the exit status says so. UTF-8 and code page 932.
  need_unprivileged bin
  for fixture in basic scale100; do
    d="$scratch/locked-$fixture"
    mkdir -p "$d"
    cp "$fixtures/$fixture/JWC_TEMP.TXT" "$d/"
    cp "$d/JWC_TEMP.TXT" "$scratch/orig"
    chmod 000 "$d/JWC_TEMP.TXT"
    [ "$(id -u)" -ne 0 ] || chown nobody "$d"
    for how in --ok ""; do
      unprivileged "$bin" --dir "$d" --radius 3 $how </dev/null >"$scratch/.out" 2>"$scratch/.err"
      rc=$?
      out=$(cat "$scratch/.out")
      err=$(cat "$scratch/.err")
      [ $rc -eq 6 ] || fail "exit $rc with '$how' for $fixture: $err"
      [[ $err == *"mojicircle: could not read $d/JWC_TEMP.TXT (no read permission, or a read error); it was left as it is, so the host draws nothing" ]] ||
        fail "message: $err"
      if [ -z "$how" ]; then
        [[ $out == *"JWC_TEMP.TXTを読み込めません（OKでも作図しません）"* ]] || fail "state: $out"
      else
        [[ $err == *"JWC_TEMP.TXTを読み込めません（OKでも作図しません）"* ]] || fail "status: $err"
        [ -z "$out" ] || fail "closing line: $out"
      fi
      chmod 600 "$d/JWC_TEMP.TXT"
      same_file "$d/JWC_TEMP.TXT" "$scratch/orig"
      chmod 000 "$d/JWC_TEMP.TXT"
    done
    # OK kept the settings; nothing else was made.
    [ "$(ls "$d")" = "$(printf 'JWC_TEMP.TXT\nmojicircle.dat')" ] || fail "left behind: $(ls "$d")"
  done
  ;;

read_fails_part_way)
  # Reads of the exchange file fail with EIO from some byte on, through a
  # preloaded shim: at the first byte, in the reader's first piece, in a later
  # piece and at the last byte, in UTF-8 and in code page 932. The file is left
  # byte for byte as the host wrote it and the exit status says so.
  [ -n "${READ_FAILS_SHIM:-}" ] || fail "READ_FAILS_SHIM names no shim"
  for enc in utf8 cp932; do
    japanese_texts $enc 500000 >"$scratch/orig"
    size=$(stat -c %s "$scratch/orig")
    [ "$size" -gt 6000000 ] || fail "the file is too small for a later piece: $size"
    for at in 0 1000 6000000 $((size - 1)) $size; do
      d="$scratch/eio-$enc-$at"
      mkdir -p "$d"
      cp "$scratch/orig" "$d/JWC_TEMP.TXT"
      LD_PRELOAD=$READ_FAILS_SHIM JWW_EIO_NAME=JWC_TEMP.TXT JWW_EIO_AFTER=$at \
        ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 \
        "$bin" --dir "$d" --ok </dev/null >"$scratch/.out" 2>"$scratch/.err"
      rc=$?
      err=$(cat "$scratch/.err")
      if [ "$at" -eq "$size" ]; then
        # Every byte readable: the shim lets a whole read through.
        [ $rc -eq 0 ] || fail "exit $rc for a whole $enc read: $err"
        grep -q "^wrote 500000 circles at 500000 centres" "$scratch/.out" || fail "$(cat "$scratch/.out")"
        continue
      fi
      [ $rc -eq 6 ] || fail "exit $rc for $enc failing at $at: $err"
      [[ $err == *"mojicircle: could not read $d/JWC_TEMP.TXT"* ]] || fail "message: $err"
      same_file "$d/JWC_TEMP.TXT" "$scratch/orig"
      [ "$(ls "$d")" = "$(printf 'JWC_TEMP.TXT\nmojicircle.dat')" ] || fail "left behind: $(ls "$d")"
    done
  done
  ;;

in_place_full_disk)
  # The rename is refused (a folder where the user may change the file but not
  # make one) and the in-place write meets a full disk, a small tmpfs: the file,
  # which cannot be deleted either, is left empty, never holding part of the
  # commands. Run by a user without privileges, for whom the folder's rights hold.
  [ "$(id -u)" -eq 0 ] || cannot_run "mounting a small disk needs root"
  need_unprivileged bin
  disk="$scratch/disk"
  mkdir -p "$disk"
  mount -t tmpfs -o size=256k,mode=0755 tmpfs "$disk" || cannot_run "cannot mount a tmpfs"
  trap 'umount "$disk" 2>/dev/null; rm -rf "$scratch"' EXIT
  many_texts 3000 >"$disk/JWC_TEMP.TXT"
  chown nobody "$disk/JWC_TEMP.TXT"
  # The rest of the disk filled (dd stops when it is full).
  dd if=/dev/zero of="$disk/filler" bs=4096 2>/dev/null
  unprivileged "$bin" --dir "$disk" --radius 2 --radius2 1 --radius3 3 --ok </dev/null \
    >"$scratch/.out" 2>"$scratch/.err"
  rc=$?
  err=$(cat "$scratch/.err")
  [ $rc -eq 4 ] || fail "exit $rc: $err"
  [ -f "$disk/JWC_TEMP.TXT" ] || fail "the file was deleted"
  [ "$(stat -c %s "$disk/JWC_TEMP.TXT")" -eq 0 ] ||
    fail "the file holds $(stat -c %s "$disk/JWC_TEMP.TXT") bytes, ending: $(tail -c 40 "$disk/JWC_TEMP.TXT" | od -c)"
  [[ $err == *"mojicircle: could not write $disk/JWC_TEMP.TXT (no circles reach the host), nor remove it; it was emptied, so the host draws nothing"* ]] ||
    fail "message: $err"
  [ "$(ls "$disk")" = "$(printf 'JWC_TEMP.TXT\nfiller')" ] || fail "left behind: $(ls "$disk")"
  ;;

temporary_files)
  # Temporary files that killed runs left beside both files are removed by the
  # next start once their process is gone, whether it writes (OK) or not (Cancel,
  # or only the state printed); one of a live process stays.
  dead=$(sh -c 'echo $$')
  for how in --ok --cancel ""; do
    d=$(fresh "temps$how" basic)
    for name in "JWC_TEMP.TXT.jwwtmp-$dead-0" "mojicircle.dat.jwwtmp-$dead-3" "JWC_TEMP.TXT.jwwtmp-$$-0"; do
      printf 'part of a file' >"$d/$name"
    done
    run "$d" $how
    [ $rc -eq 0 ] || fail "exit $rc with '$how': $err"
    if [ "$how" = --ok ]; then
      [ "$(ls "$d")" = "$(printf 'JWC_TEMP.TXT\nJWC_TEMP.TXT.jwwtmp-%s-0\nmojicircle.dat' $$)" ] ||
        fail "left with '$how': $(ls "$d")"
    else
      [ "$(ls "$d")" = "$(printf 'JWC_TEMP.TXT\nJWC_TEMP.TXT.jwwtmp-%s-0' $$)" ] ||
        fail "left with '$how': $(ls "$d")"
      same_file "$d/JWC_TEMP.TXT" "$fixtures/basic/JWC_TEMP.TXT"
    fi
  done
  ;;

answer_reaches_the_disk)
  # A power loss cannot be made here; the order of the system calls that guards
  # against it can be watched (strace): the answer's bytes are sent to the disk
  # before the temporary file takes the exchange file's name, and the folder
  # after the rename; the settings file likewise. Written in place (a folder that
  # takes no new file, as nobody), the bytes reach the disk before the file is
  # closed and the run reports success.
  command -v strace >/dev/null || cannot_run "strace is not installed"
  command -v python3 >/dev/null || cannot_run "python3 is not installed"
  calls=openat,open,write,fsync,fdatasync,close,rename,renameat,renameat2
  # LeakSanitizer cannot work under ptrace: off for these runs of a sanitizer build.
  export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
  d=$(fresh durable basic)
  strace -f -qq -e trace=$calls -o "$scratch/trace" "$bin" --dir "$d" --ok </dev/null >/dev/null 2>&1 ||
    fail "exit $? under strace"
  for target in JWC_TEMP.TXT mojicircle.dat; do
    python3 "$(dirname "$0")/syscall_order.py" "$scratch/trace" "$d/$target" replaced || fail "$target"
  done
  need_unprivileged bin
  d="$scratch/in-place"
  mkdir "$d"
  cp "$fixtures/basic/JWC_TEMP.TXT" "$d/"
  [ "$(id -u)" -ne 0 ] || chown nobody "$d/JWC_TEMP.TXT"
  chmod 555 "$d"
  strace -f -qq -e trace=$calls -o "$scratch/trace" \
    bash -c '. "$1"; shift; unprivileged "$@"' _ "$(dirname "$0")/../faults.sh" \
    "$bin" --dir "$d" --ok </dev/null >/dev/null 2>"$scratch/.err"
  rc=$?
  chmod 755 "$d"
  # The settings file cannot be made there (exit 5); the answer is written.
  [ $rc -eq 5 ] || fail "exit $rc in place: $(cat "$scratch/.err")"
  python3 "$(dirname "$0")/syscall_order.py" "$scratch/trace" "$d/JWC_TEMP.TXT" in-place ||
    fail "in place"
  ;;

not_a_file)
  # jwcview and jwcdump refuse a FIFO, a folder or a device with a message and a
  # non-zero exit, at once (a regression that waits is stopped by the timeout).
  [ -n "${JWCVIEW:-}" ] || fail "JWCVIEW names no program"
  mkfifo "$scratch/fifo"
  mkdir "$scratch/folder"
  cp "$fixtures/basic/JWC_TEMP.TXT" "$scratch/good.txt"
  while IFS='|' read -r path what; do
    timeout 20 "$JWCVIEW" "$path" -o "$scratch/p.svg" </dev/null >/dev/null 2>"$scratch/.err"
    rc=$?
    [ $rc -eq 1 ] || fail "jwcview exit $rc for $path"
    grep -qF "jwcview: cannot read $path: it is $what, not a file" "$scratch/.err" ||
      fail "jwcview: $(cat "$scratch/.err")"
    timeout 20 "$JWCVIEW" "$scratch/good.txt" --commands "$path" -o "$scratch/p.svg" </dev/null \
      >/dev/null 2>"$scratch/.err"
    rc=$?
    [ $rc -eq 1 ] || fail "jwcview --commands exit $rc for $path"
    if [ -n "${JWCDUMP:-}" ]; then
      timeout 20 "$JWCDUMP" "$path" </dev/null >"$scratch/.out" 2>"$scratch/.err"
      rc=$?
      [ $rc -eq 1 ] || fail "jwcdump exit $rc for $path"
      [ "$(cat "$scratch/.err")" = "jwcdump: $path is $what, not a file" ] ||
        fail "jwcdump: $(cat "$scratch/.err")"
      [ ! -s "$scratch/.out" ] || fail "jwcdump printed a model for $path"
    elif [ -n "${CI:-}" ]; then
      fail "JWCDUMP names no program"
    fi
  done <<EOF
$scratch/fifo|a FIFO (named pipe)
$scratch/folder|a folder
/dev/null|a device
EOF
  ;;

no_terminal_prints_state)
  d=$(fresh state basic)
  cp "$d/JWC_TEMP.TXT" "$scratch/temp.orig"
  # A stored index outside its list selects nothing.
  printf '%s' "$bom$(crlf 50 50 0 60)" >"$d/mojicircle.dat"
  cp "$d/mojicircle.dat" "$scratch/dat.orig"
  run "$d" --colour 265 --round 4 --width 12 --radius2 2
  [ $rc -eq 0 ] || fail "exit $rc"
  for want in "線色        : SXF-256 [265]" "線種        : (選択なし)" "線幅        : 12" \
    "作図タイプ  : 半径値指定" "半径        : 10" "丸め        : 0.0001 [4]" "半径2増分   : 2" \
    "文字：3　寸法図形：1"; do
    [[ $out == *"$want"* ]] || fail "missing '$want' in: $out"
  done
  cmp -s "$d/JWC_TEMP.TXT" "$scratch/temp.orig" || fail "exchange file changed"
  cmp -s "$d/mojicircle.dat" "$scratch/dat.orig" || fail "settings file changed"
  ;;

usage_errors)
  d=$(fresh usage basic)
  before=$(listing "$d")
  # Each wrong command line, and the words its one line of message must hold.
  while IFS='|' read -r args want; do
    eval "run \"\$d\" $args"
    [ $rc -eq 2 ] || fail "exit $rc for '$args'"
    [ "$(wc -l <"$scratch/.err")" -eq 1 ] || fail "more than one line for '$args': $err"
    [[ $err == "mojicircle: "*"$want"*" (see --help)" ]] || fail "message for '$args': $err"
  done <<'EOF'
--bogus|unknown option --bogus
-x|unknown option -x
--fixed --enclose|--fixed and --enclose exclude each other
--ok --cancel|--ok and --cancel exclude each other
--ok=1|--ok takes no value
--round|--round needs a value
extra|unexpected argument "extra"
--ok -- --cancel|unexpected argument "--cancel"
--colour x|--colour takes an index from 0 to 265, not "x"
--colour 266|--colour takes an index from 0 to 265, not "266"
--colour=-1|--colour takes an index from 0 to 265, not "-1"
--colour ''|--colour takes an index from 0 to 265, not ""
--linetype 51|--linetype takes an index from 0 to 50, not "51"
--linetype 1.0|--linetype takes an index from 0 to 50, not "1.0"
--round 5|--round takes an index from 0 to 4, not "5"
--round 7|--round takes an index from 0 to 4, not "7"
--width 12.5|--width takes a whole number such as 25, not "12.5"
--width 3000000000|--width takes a whole number such as 25, not "3000000000"
--width 0x10|--width takes a whole number such as 25, not "0x10"
--radius abc|--radius takes a number such as 2.5, not "abc"
--radius 1,5|--radius takes a number such as 2.5, not "1,5"
--radius ' 2'|--radius takes a number such as 2.5, not " 2"
--radius2 inf|--radius2 takes a number such as 2.5, not "inf"
--radius3 1e999|--radius3 takes a number such as 2.5, not "1e999"
EOF
  "$bin" --dir "$scratch/missing" --ok </dev/null >/dev/null 2>"$scratch/.err"
  [ $? -eq 2 ] || fail "a missing folder is no usage error"
  grep -q -- '--dir names no folder' "$scratch/.err" || fail "missing folder: $(cat "$scratch/.err")"
  [ "$(listing "$d")" = "$before" ] || fail "files changed by a usage error"
  # The ends of every list and the number forms are taken; "--" ends the flags.
  run "$d" --colour 265 --linetype 50 --round 4 --width -5 --radius +2.5e0 --radius2 .5 \
    --radius3 '' --
  [ $rc -eq 0 ] || fail "exit $rc for the limits: $err"
  for want in "SXF-256 [265]" "SXF-32 [50]" "0.0001 [4]" "線幅        : -5 " \
    "半径        : +2.5e0 " "半径2増分   : .5 " "半径3増分   :   "; do
    [[ $out == *"$want"* ]] || fail "missing '$want' in: $out"
  done
  ;;

help_and_version)
  "$bin" --help >"$scratch/.out" 2>"$scratch/.err" || fail "--help failed"
  grep -q -- "--radius2 R" "$scratch/.out" || fail "--help text"
  # Every exit status is documented.
  for code in 0 1 2 3 4 5 6; do
    grep -q "^  $code  " "$scratch/.out" || fail "exit status $code not in --help"
  done
  "$bin" --version >"$scratch/.out" 2>"$scratch/.err" || fail "--version failed"
  [ "$(cat "$scratch/.out")" = "mojicircle $version" ] || fail "--version: $(cat "$scratch/.out")"
  ;;

no_exchange_file)
  # No JWC_TEMP.TXT, or something of that name that is no file (a folder, a
  # FIFO, a device): whatever is asked, nothing is read, created or waited for,
  # and the exit status and the message say which.
  mkdir -p "$scratch/empty" "$scratch/dir/JWC_TEMP.TXT" "$scratch/fifo" "$scratch/device"
  mkfifo "$scratch/fifo/JWC_TEMP.TXT"
  ln -s /dev/null "$scratch/device/JWC_TEMP.TXT"
  while IFS='|' read -r name what; do
    d="$scratch/$name"
    if [ "$name" = empty ]; then
      want="mojicircle: no exchange file $d/JWC_TEMP.TXT: the host writes it before it starts the tool; nothing was done"
    else
      want="mojicircle: $d/JWC_TEMP.TXT is $what, not the exchange file the host writes; nothing was done"
    fi
    before=$(listing "$d")
    for how in --ok --cancel ""; do
      # A run that waits on the FIFO is stopped, and fails, instead of hanging.
      timeout 20 "$bin" --dir "$d" --radius 3 $how </dev/null >"$scratch/.out" 2>"$scratch/.err"
      rc=$?
      out=$(cat "$scratch/.out")
      err=$(cat "$scratch/.err")
      [ $rc -eq 3 ] || fail "exit $rc with '$how' in $d"
      [ "$err" = "$want" ] || fail "message: $err"
      [ -z "$out" ] || fail "output: $out"
      [ "$(listing "$d")" = "$before" ] || fail "files created with '$how' in $d"
    done
  done <<'EOF'
empty|
dir|a folder
fifo|a FIFO (named pipe)
device|a device
EOF
  # A settings file in place stays as it is.
  printf '%s' "${bom}10"$'\r\n' >"$scratch/empty/mojicircle.dat"
  run "$scratch/empty" --ok
  [ $rc -eq 3 ] || fail "exit $rc with a settings file"
  expect_file "$scratch/empty/mojicircle.dat" "${bom}10"$'\r\n'x
  ;;

write_failures)
  # The settings file cannot be replaced (a folder holds its name): the circles
  # are written, the exit status and a message tell of the settings.
  d=$(fresh settings basic)
  mkdir -p "$d/mojicircle.dat/keep"
  run "$d" --ok
  [ $rc -eq 5 ] || fail "exit $rc for the settings file"
  expect_file "$d/JWC_TEMP.TXT" "$bom$(crlf lg0 ly0 lc1 lt1 'ci 11.75 21.5 10' 'ci -1.5 5.25 10' 'ci 19.75 -7.5 10')"
  [[ $out == "wrote 3 circles at 3 centres into $d/JWC_TEMP.TXT"* ]] || fail "closing line: $out"
  [[ $err == *"mojicircle: could not write the settings file $d/mojicircle.dat; the next start uses the default settings" ]] ||
    fail "message: $err"
  [ -d "$d/mojicircle.dat/keep" ] || fail "the folder was touched"
  [ "$(ls "$d")" = "$(printf 'JWC_TEMP.TXT\nmojicircle.dat')" ] || fail "left behind: $(ls "$d")"

  # The exchange file cannot be written (a file size limit that the commands
  # pass and the settings do not): it is removed, the settings are kept.
  d="$scratch/big"
  mkdir -p "$d"
  many_texts 200 >"$d/JWC_TEMP.TXT"
  limited() {
    (
      trap '' XFSZ
      ulimit -f 1
      "$bin" --dir "$d" --ok </dev/null >"$scratch/.out" 2>"$scratch/.err"
    )
    rc=$?
    out=$(cat "$scratch/.out")
    err=$(cat "$scratch/.err")
  }
  limited
  [ $rc -eq 4 ] || fail "exit $rc for the exchange file: $err"
  [ -z "$out" ] || fail "closing line after a failed write: $out"
  [[ $err == *"mojicircle: could not write $d/JWC_TEMP.TXT (no circles reach the host); it was removed"* ]] ||
    fail "message: $err"
  expect_file "$d/mojicircle.dat" "$default_settings"
  [ "$(ls "$d")" = "mojicircle.dat" ] || fail "left behind: $(ls "$d")"

  # Both: the exchange file decides the exit status; both are reported.
  many_texts 200 >"$d/JWC_TEMP.TXT"
  rm "$d/mojicircle.dat"
  mkdir "$d/mojicircle.dat"
  limited
  [ $rc -eq 4 ] || fail "exit $rc for both files"
  [ "$(grep -c '^mojicircle: could not write' "$scratch/.err")" -eq 2 ] || fail "messages: $err"
  ;;

*)
  fail "no such case"
  ;;
esac
echo "ok [$case_name]"
