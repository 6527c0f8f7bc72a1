#!/bin/bash
# A radius typed, a colour, a line type and a width chosen, Enter: the exchange
# file holds the same commands as the console front end writes for these
# choices, and the settings file is written.
set -u
. "$(dirname "$0")/lib.sh"
e2e_init ok "$@"

e2e_prepare "$E2E_FIXTURES/plain/JWC_TEMP.TXT"
e2e_start
keys Tab # the radius field, its text selected
typed 12.5
keys Tab Tab Down Down # the line-colour list: 線色2
keys Tab Down          # the line-type list: 線種1
keys Tab               # the line width
typed 25
e2e_screenshot dialog
keys Return
e2e_wait_exit 20

same_bytes "$E2E_SCRATCH/JWC_TEMP.TXT" "$E2E_FIXTURES/expected/ok_JWC_TEMP.TXT" \
  "the exchange file differs from the console front end's"
same_bytes "$E2E_SCRATCH/mojicircle.dat" "$E2E_FIXTURES/expected/ok_mojicircle.dat" \
  "the settings file differs from the console front end's"
note "passed"
