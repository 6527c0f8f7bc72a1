#!/bin/bash
# Radius 0 with the fixed-radius option, Enter: the message box appears, Enter
# closes it, the dialog stays open with the focus in the radius field; then the
# Cancel button (Alt+N) closes it without a run.
set -u
. "$(dirname "$0")/lib.sh"
e2e_init no_radius "$@"
PLAIN="$E2E_FIXTURES/plain/JWC_TEMP.TXT"

e2e_prepare "$PLAIN"
e2e_start
keys Tab
typed 0
keys Return
e2e_wait_windows 2 10 || fail "no message box"
e2e_screenshot message
keys Return
e2e_wait_windows 1 10 || fail "the message box did not close"
sleep 1
e2e_running || fail "the dialog closed with the message"
# The radius field has the focus again, its text selected: typing replaces it.
typed 3
e2e_screenshot after
keys alt+n
e2e_wait_exit 20
same_bytes "$E2E_SCRATCH/JWC_TEMP.TXT" "$PLAIN" "Cancel changed the exchange file"
[ ! -e "$E2E_SCRATCH/mojicircle.dat" ] || fail "Cancel wrote a settings file"
note "passed"
