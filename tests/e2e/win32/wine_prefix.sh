#!/bin/bash
# Initialises the Wine prefix that the end-to-end tests share (once per build
# folder; about 10 to 40 s), or reuses the one that is there.
# Usage: wine_prefix.sh OUT
set -u
OUT=$1
export WINEPREFIX="$OUT/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=ja_JP.UTF-8
# A crash ends the program with its exception code and a report in the log,
# instead of a dialog of Wine's that waits for a click (set once per prefix).
no_crash_dialog() {
  [ -f "$WINEPREFIX/.e2e-no-crash-dialog" ] && return 0
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
    >>"$OUT/wineboot.log" 2>&1 || { cat "$OUT/wineboot.log" >&2; exit 1; }
  wineserver -w
  touch "$WINEPREFIX/.e2e-no-crash-dialog"
}
# The resolution back at 96 DPI where a test of other resolutions was stopped
# before it could set it back (scenario_dpi.sh).
dpi_96() {
  [ -f "$WINEPREFIX/.e2e-dpi" ] || return 0
  for key in 'HKCU\Control Panel\Desktop' \
    'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
    wine reg add "$key" /v LogPixels /t REG_DWORD /d 96 /f >>"$OUT/wineboot.log" 2>&1 ||
      { cat "$OUT/wineboot.log" >&2; exit 1; }
  done
  wineserver -w
  rm -f "$WINEPREFIX/.e2e-dpi"
}
if [ -f "$WINEPREFIX/.e2e-ready" ]; then
  unset DISPLAY
  trap 'wineserver -k 2>/dev/null' EXIT
  no_crash_dialog
  dpi_96
  exit 0
fi
command -v wineboot >/dev/null || { echo "FAIL: wine is not installed" >&2; exit 1; }
rm -rf "$WINEPREFIX"
mkdir -p "$OUT"
unset DISPLAY
trap 'wineserver -k 2>/dev/null' EXIT
wineboot -i >"$OUT/wineboot.log" 2>&1 || { cat "$OUT/wineboot.log" >&2; exit 1; }
wineserver -w
[ -f "$WINEPREFIX/system.reg" ] || { echo "FAIL: wineboot made no prefix" >&2; exit 1; }
no_crash_dialog
touch "$WINEPREFIX/.e2e-ready"
