#!/bin/bash
# By keyboard alone, the enclosing circle and a rounding step: the focus starts on
# the checked option; Tab leaves it, the group's access key (Alt+S) brings it back
# to the checked option, an arrow key checks the other option, Tab reaches the
# radius field and the rounding list. The exchange file then holds what the console
# front end writes for --enclose --round 2.
set -u
. "$(dirname "$0")/lib.sh"
e2e_init keyboard_enclose "$@"

e2e_prepare "$E2E_FIXTURES/plain/JWC_TEMP.TXT"
e2e_start
e2e_screenshot start   # the focus on 半径値指定
keys Tab Tab           # the radius field, then the rounding list
keys alt+s             # back to the checked option
keys Down              # 文字を囲む円, checked
e2e_screenshot enclose
keys Tab Tab           # the radius field, the rounding list
keys Down Down         # 0.01
e2e_screenshot rounding
keys Return
e2e_wait_exit 20

same_bytes "$E2E_SCRATCH/JWC_TEMP.TXT" "$E2E_FIXTURES/expected/keyboard_enclose_JWC_TEMP.TXT" \
  "the exchange file differs from the console front end's"
same_bytes "$E2E_SCRATCH/mojicircle.dat" "$E2E_FIXTURES/expected/keyboard_enclose_mojicircle.dat" \
  "the settings file differs from the console front end's"
note "passed"
