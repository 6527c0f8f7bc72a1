#!/bin/bash
# The window at 96, 144 and 200 % (LogPixels 96, 144, 192): the layout probe
# measures every control on the real window at that resolution and after a
# WM_DPICHANGED to each other one; the program itself, started without
# JWC_TEMP.TXT beside it, is as large as its layout scaled, says in its status
# line that the file is not there (a screenshot at each resolution), and creates
# none on OK (Enter, Alt+Y) or Escape, ending with the console's status 3.
set -u
. "$(dirname "$0")/lib.sh"
E2E_DESKTOP=1200x700 # the window at 200 % is about 1000 x 590
e2e_init dpi "$@"
PROBE=${E2E_LAYOUT_PROBE:-}
[ -f "$PROBE" ] || fail "no layout probe at $PROBE"
E2E_EXPECT_STATUS=3
E2E_CLEANUP='e2e_set_dpi 96'

run_probe() { # DPI
  local report="$E2E_LOGS/layout-$1.txt"
  cp "$PROBE" "$E2E_LOGS/layout_probe.exe" || fail "cannot copy the probe"
  wine "$E2E_LOGS/layout_probe.exe" "$(winpath "$report")" >>"$E2E_LOGS/wine.log" 2>&1
  local rc=$?
  [ -f "$report" ] || fail "the layout probe wrote no report at $1 DPI (exit $rc)"
  grep -q '^FAIL' "$report" && { sed -n '1,40p' "$report" >&2; fail "the layout at $1 DPI"; }
  [ $rc -eq 0 ] || fail "the layout probe ended with $rc at $1 DPI"
  note "$1 DPI: $(head -n1 "$report"); $(tail -n1 "$report")"
}

for step in "96 Return ok" "144 alt+y ok" "192 Escape cancel"; do
  read -r dpi key way <<<"$step"
  e2e_set_dpi "$dpi"
  run_probe "$dpi"

  e2e_prepare -
  e2e_start
  e2e_screenshot "$dpi"
  # The frame is the client area of 495 pixels at 96 DPI, scaled, and two borders.
  width=$(xdotool getwindowgeometry "$(xdotool search --onlyvisible --name "$CAPTION_PATTERN" | head -n1)" |
    sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
  client=$(((495 * dpi + 48) / 96))
  [ "$width" -ge "$client" ] && [ "$width" -le $((client + 20)) ] ||
    fail "the window is $width pixels wide at $dpi DPI; its client area is $client"
  keys "$key"
  e2e_wait_exit 20
  [ ! -e "$E2E_SCRATCH/JWC_TEMP.TXT" ] || fail "$way created JWC_TEMP.TXT at $dpi DPI"
  if [ "$way" = ok ]; then
    [ -f "$E2E_SCRATCH/mojicircle.dat" ] || fail "OK kept no settings at $dpi DPI"
  else
    [ ! -e "$E2E_SCRATCH/mojicircle.dat" ] || fail "Escape wrote the settings at $dpi DPI"
  fi
done
note "passed"
