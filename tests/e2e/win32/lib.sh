# Shared steps of the end-to-end tests of mojicircle.exe under Wine: a private X
# display, the Wine prefix of the build folder, a scratch folder with the program
# and its files, key presses through xdotool, screenshots, and cleanup of every
# process the test started.
#
# A scenario script sources this file and calls e2e_init NAME EXE FIXTURES OUT.
# With E2E_IN_PLACE=1 the program runs in its own folder (an unpacked release, as
# a user has it) instead of a copy in the scratch folder.

CAPTION_PATTERN='^Kovex'

fail() {
  echo "FAIL [$E2E_NAME]: $*" >&2
  exit 1
}

note() { echo "[$E2E_NAME] $*"; }

e2e_cleanup() {
  if [ -n "${WATCHDOG_PID:-}" ]; then kill "$WATCHDOG_PID" 2>/dev/null; fi
  # Only the processes of this test: the wineserver of our prefix and our Xvfb.
  # (Not an inherited WINEPREFIX: a test that stops before choosing its own
  # prefix must not end the server of whoever started it.)
  if [ -n "${E2E_PREFIX:-}" ] && [ -d "$E2E_PREFIX" ]; then
    WINEPREFIX=$E2E_PREFIX wineserver -k 2>/dev/null
  fi
  if [ -n "${APP_PID:-}" ]; then wait "$APP_PID" 2>/dev/null; fi
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
  fi
  # The scenario's own (a resolution to set back, a disk to unmount).
  if [ -n "${E2E_CLEANUP:-}" ]; then eval "$E2E_CLEANUP"; fi
}

e2e_init() {
  E2E_NAME=$1
  E2E_EXE=$2
  E2E_FIXTURES=$3
  mkdir -p "$4" && E2E_OUT=$(cd "$4" && pwd) || fail "no folder $4"
  APP_PID=
  E2E_PREFIX=
  XVFB_PID=
  WATCHDOG_PID=
  E2E_CLEANUP=
  trap e2e_cleanup EXIT
  trap 'echo "FAIL [$E2E_NAME]: stopped (time limit or signal)" >&2; exit 1' INT TERM
  # Ends the test, with its cleanup, before CTest's own time limit would kill it
  # and leave Wine and Xvfb behind.
  (sleep "${E2E_TIME_LIMIT:-80}" && kill -TERM $$) >/dev/null 2>&1 &
  WATCHDOG_PID=$!

  [ -f "$E2E_EXE" ] || fail "no program at $E2E_EXE"
  for tool in wine wineserver Xvfb xdotool xwd convert; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
  done
  # Wine takes its ANSI code page from the locale: 932 needs ja_JP.UTF-8 to exist.
  locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$' ||
    fail "the locale ja_JP.UTF-8 is not generated, so Wine's ANSI code page would not be 932" \
      "(echo 'ja_JP.UTF-8 UTF-8' >> /etc/locale.gen && locale-gen)"

  export WINEPREFIX="$E2E_OUT/wineprefix"
  E2E_PREFIX=$WINEPREFIX
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  export LANG=ja_JP.UTF-8
  export LC_ALL=ja_JP.UTF-8
  [ -f "$WINEPREFIX/.e2e-ready" ] || fail "the Wine prefix $WINEPREFIX is not initialised"

  E2E_LOGS="$E2E_OUT/scratch/$E2E_NAME"
  E2E_SHOTS="$E2E_OUT/screenshots"
  rm -rf "$E2E_LOGS"
  mkdir -p "$E2E_LOGS" "$E2E_SHOTS" || fail "cannot make $E2E_LOGS"
  E2E_SCRATCH=$E2E_LOGS
  if [ -n "${E2E_IN_PLACE:-}" ]; then E2E_SCRATCH=$(cd "$(dirname "$E2E_EXE")" && pwd); fi

  # A display of our own: Xvfb picks a free number and tells it through fd 3.
  # E2E_DESKTOP sets the size of the Wine desktop inside it (800x600).
  E2E_DESKTOP=${E2E_DESKTOP:-800x600}
  local screen=1024x768
  [ "${E2E_DESKTOP%x*}" -le 1024 ] && [ "${E2E_DESKTOP#*x}" -le 768 ] || screen=$E2E_DESKTOP
  local displayFile="$E2E_LOGS/display"
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$displayFile" >/dev/null 2>&1 &
  XVFB_PID=$!
  local i
  for i in $(seq 100); do
    [ -s "$displayFile" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb did not start"
    sleep 0.1
  done
  [ -s "$displayFile" ] || fail "Xvfb gave no display number"
  export DISPLAY=":$(head -n1 "$displayFile")"
}

# Puts a fresh copy of the program and of the given files into the scratch folder;
# the exchange file "-" puts none there.
# Usage: e2e_prepare EXCHANGE_FILE [SETTINGS_FILE]
e2e_prepare() {
  rm -f "$E2E_SCRATCH/JWC_TEMP.TXT" "$E2E_SCRATCH/mojicircle.dat"
  [ "$E2E_EXE" -ef "$E2E_SCRATCH/mojicircle.exe" ] ||
    cp "$E2E_EXE" "$E2E_SCRATCH/mojicircle.exe" || fail "cannot copy the program"
  if [ "$1" != - ]; then cp "$1" "$E2E_SCRATCH/JWC_TEMP.TXT" || fail "cannot copy $1"; fi
  if [ $# -ge 2 ]; then cp "$2" "$E2E_SCRATCH/mojicircle.dat" || fail "cannot copy $2"; fi
}

# A Unix path as the Windows programs under Wine name it (drive Z: is the root).
winpath() { printf 'Z:%s' "${1//\//\\}"; }

# Starts the program inside a Wine desktop (which draws the frames as Windows
# does) and waits until its dialog is shown. The desktop reports no exit status:
# with E2E_EXIT_STATUS (exit_status.exe) the program runs under it, which writes
# the program's exit code into the scratch folder when the program ends, for
# e2e_wait_exit to check.
e2e_start() {
  local command=(mojicircle.exe)
  E2E_STATUS_FILE=
  if [ -n "${E2E_EXIT_STATUS:-}" ]; then
    E2E_STATUS_FILE="$E2E_LOGS/exit-status"
    rm -f "$E2E_STATUS_FILE"
    cp "$E2E_EXIT_STATUS" "$E2E_LOGS/exit_status.exe" || fail "cannot copy $E2E_EXIT_STATUS"
    command=("$(winpath "$E2E_LOGS/exit_status.exe")" "$(winpath "$E2E_STATUS_FILE")" mojicircle.exe)
  fi
  (cd "$E2E_SCRATCH" && exec wine explorer "/desktop=e2e,$E2E_DESKTOP" "${command[@]}") \
    >>"$E2E_LOGS/wine.log" 2>&1 &
  APP_PID=$!
  e2e_wait_windows 1 40 || fail "the dialog did not appear"
  # Keys go to the window under the pointer: the Wine desktop, which hands
  # them to the active window.
  xdotool mousemove 790 590
  sleep 0.5
}

visible_windows() { xdotool search --onlyvisible --name "$CAPTION_PATTERN" 2>/dev/null | wc -l; }

# Waits until COUNT windows with the caption are visible, at most SECONDS seconds.
e2e_wait_windows() {
  local count=$1 tenths=$(($2 * 10)) i
  for i in $(seq "$tenths"); do
    [ "$(visible_windows)" -eq "$count" ] && return 0
    sleep 0.1
  done
  return 1
}

# Waits until the program has ended, at most SECONDS seconds; then, with
# E2E_EXIT_STATUS, it must have ended by itself with exit code 0 (or
# E2E_EXPECT_STATUS), and Wine must have reported no crash.
e2e_wait_exit() {
  local tenths=$(($1 * 10)) i
  for i in $(seq "$tenths"); do
    if ! kill -0 "$APP_PID" 2>/dev/null; then
      wait "$APP_PID" 2>/dev/null
      APP_PID=
      E2E_PREFIX=
      e2e_check_exit
      return 0
    fi
    e2e_check_crash
    sleep 0.1
  done
  fail "the program did not end within $1 s"
}

# Wine writes "Unhandled page fault ..." or "Unhandled exception ..." when a
# program crashes.
e2e_check_crash() {
  if grep -qi 'unhandled' "$E2E_LOGS/wine.log" 2>/dev/null; then
    sed -n '1,12p' "$E2E_LOGS/wine.log" >&2
    fail "Wine reported a crash of the program"
  fi
}

e2e_check_exit() {
  e2e_check_crash
  [ -n "${E2E_STATUS_FILE:-}" ] || return 0
  [ -f "$E2E_STATUS_FILE" ] || fail "the program left no exit status: it did not end by itself"
  local status expected=${E2E_EXPECT_STATUS:-0}
  status=$(tr -d '\r\n' <"$E2E_STATUS_FILE")
  [ "$status" = "$expected" ] || fail "the program ended with exit code $status, not $expected"
  note "the program ended by itself with exit code $expected"
}

e2e_running() { [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; }

keys() { xdotool key --delay 80 "$@"; sleep 0.3; }
typed() { xdotool type --delay 80 "$1"; sleep 0.3; }

# Saves the Wine desktop as build/.../screenshots/NAME-TAG.png.
e2e_screenshot() {
  local file="$E2E_SHOTS/$E2E_NAME-$1.png"
  xwd -root -silent | convert xwd:- -crop "$E2E_DESKTOP+0+0" +repage "$file" ||
    fail "cannot save the screenshot $file"
  note "screenshot $file"
}

# Sets the resolution that Wine gives its programs (LogPixels: 96 is 100 %, 144
# 150 %, 192 200 %) for the programs started after it. A prefix left at another
# one by a test that was stopped is set back to 96 by wine_prefix.sh.
e2e_set_dpi() {
  local reg="$E2E_LOGS/dpi.reg" value
  value=$(printf '%08x' "$1")
  printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n"LogPixels"=dword:%s\r\n\r\n[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Hardware Profiles\\Current\\Software\\Fonts]\r\n"LogPixels"=dword:%s\r\n' \
    "$value" "$value" >"$reg"
  if [ "$1" -eq 96 ]; then rm -f "$WINEPREFIX/.e2e-dpi"; else echo "$1" >"$WINEPREFIX/.e2e-dpi"; fi
  wine reg import "$(winpath "$reg")" >>"$E2E_LOGS/wine.log" 2>&1 || fail "cannot set LogPixels to $1"
}

# Fails unless the two files are byte-identical.
same_bytes() {
  cmp "$1" "$2" >/dev/null 2>&1 || {
    echo "--- expected $2" >&2
    od -c "$2" 2>&1 | head -n 40 >&2
    echo "--- actual $1" >&2
    od -c "$1" 2>&1 | head -n 40 >&2
    fail "$3"
  }
}
