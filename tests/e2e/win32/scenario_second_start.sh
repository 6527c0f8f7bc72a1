#!/bin/bash
# A second start shows what the first stored: the first run moves the window by
# its title bar, changes every field and confirms; the second start is confirmed
# at once and must write the same commands and the same settings.
set -u
. "$(dirname "$0")/lib.sh"
e2e_init second_start "$@"
PLAIN="$E2E_FIXTURES/plain/JWC_TEMP.TXT"
EXPECTED="$E2E_FIXTURES/expected/second_start"

e2e_prepare "$PLAIN" "$E2E_FIXTURES/settings.dat" # the window at 120, 90
e2e_start
# Drag the title bar 60 to the right and 40 down: the window to 180, 130. Each
# step is its own command with time to be taken in: on a loaded machine a press
# sent together with the move before it was once taken from elsewhere.
xdotool mousemove 300 100
sleep 0.3
xdotool mousedown 1
sleep 0.5
xdotool mousemove 330 120
sleep 0.5
xdotool mousemove 360 140
sleep 0.5
xdotool mouseup 1
sleep 0.5
xdotool mousemove 790 590
keys Tab # the radius field
typed 7
keys Tab Tab Down       # line colour 3 -> 4
keys Tab Down Down Down # line type 2 -> 5
keys Tab                # line width, was 18
typed 40
keys Tab # radius-2 increment, was 1.5
typed 2
keys Tab # radius-3 increment, empty
typed 3.5
e2e_screenshot first
keys Return
e2e_wait_exit 20
same_bytes "$E2E_SCRATCH/JWC_TEMP.TXT" "${EXPECTED}_JWC_TEMP.TXT" \
  "the first run's exchange file differs from the console front end's"
# The settings as the console stores them, but with the moved window's edges.
printf '\xef\xbb\xbf180\r\n130\r\n' >"$E2E_SCRATCH/expected.dat"
tail -n +3 "${EXPECTED}_mojicircle.dat" >>"$E2E_SCRATCH/expected.dat"
same_bytes "$E2E_SCRATCH/mojicircle.dat" "$E2E_SCRATCH/expected.dat" \
  "the first run stored other settings or another window position"
cp "$E2E_SCRATCH/mojicircle.dat" "$E2E_SCRATCH/first.dat"

e2e_prepare "$PLAIN" "$E2E_SCRATCH/first.dat"
e2e_start
e2e_screenshot second
keys Return
e2e_wait_exit 20
same_bytes "$E2E_SCRATCH/JWC_TEMP.TXT" "${EXPECTED}_JWC_TEMP.TXT" \
  "the second start did not show the stored values"
same_bytes "$E2E_SCRATCH/mojicircle.dat" "$E2E_SCRATCH/first.dat" \
  "the second start did not keep the stored values and window position"
note "passed"
