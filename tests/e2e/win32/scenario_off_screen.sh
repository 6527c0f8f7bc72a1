#!/bin/bash
# A saved window position that no monitor shows (a second monitor since
# unplugged): with 30000, -30000 in mojicircle.dat the window opens on the
# nearest work area, wholly inside it, where Enter reaches it; OK then saves the
# place where it was, and the run is the usual one.
set -u
. "$(dirname "$0")/lib.sh"
e2e_init off_screen "$@"
SETTINGS="$E2E_FIXTURES/settings.dat" # the window at 120, 90

# The same settings, the window far away.
far="$E2E_LOGS/far.dat"
{
  printf '\xEF\xBB\xBF30000\r\n-30000\r\n'
  tail -c +4 "$SETTINGS" | tail -n +3
} >"$far"
e2e_prepare "$E2E_FIXTURES/plain/JWC_TEMP.TXT" "$far"
e2e_start
e2e_screenshot brought-back
width=$(xdotool getwindowgeometry "$(xdotool search --onlyvisible --name "$CAPTION_PATTERN" | head -n1)" |
  sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
keys Return
e2e_wait_exit 20
# The desktop is 800 pixels wide: the window at its right edge, at the top.
expected="$E2E_LOGS/expected.dat"
{
  printf '\xEF\xBB\xBF%d\r\n0\r\n' $((800 - width))
  tail -c +4 "$SETTINGS" | tail -n +3
} >"$expected"
same_bytes "$E2E_SCRATCH/mojicircle.dat" "$expected" \
  "the settings do not hold the place the window was brought to"
same_bytes "$E2E_SCRATCH/JWC_TEMP.TXT" "$E2E_FIXTURES/expected/minimised_JWC_TEMP.TXT" \
  "the run wrote other commands than with the window on the screen"
note "passed"
