#!/bin/bash
# Radius 0.0 with the fixed-radius option, Enter: the message box appears, Enter
# closes it, the dialog stays open with the focus in the radius field and its text
# selected; the radius typed then replaces it (appended it would read 0.07), and
# Enter runs with it: the commands the console front end writes for radius 7.
set -u
. "$(dirname "$0")/lib.sh"
e2e_init no_radius "$@"
PLAIN="$E2E_FIXTURES/plain/JWC_TEMP.TXT"

e2e_prepare "$PLAIN"
e2e_start
keys Tab
typed 0.0
keys Return
e2e_wait_windows 2 10 || fail "no message box"
e2e_screenshot message
keys Return
e2e_wait_windows 1 10 || fail "the message box did not close"
sleep 1
e2e_running || fail "the dialog closed with the message"
[ ! -e "$E2E_SCRATCH/mojicircle.dat" ] || fail "the refused OK wrote a settings file"
cmp -s "$E2E_SCRATCH/JWC_TEMP.TXT" "$PLAIN" || fail "the refused OK changed the exchange file"
typed 7
e2e_screenshot after
keys Return
e2e_wait_exit 20
same_bytes "$E2E_SCRATCH/JWC_TEMP.TXT" "$E2E_FIXTURES/expected/no_radius_JWC_TEMP.TXT" \
  "the radius typed after the message did not reach the radius field"
same_bytes "$E2E_SCRATCH/mojicircle.dat" "$E2E_FIXTURES/expected/no_radius_mojicircle.dat" \
  "the settings file differs from the console front end's"
note "passed"
