#!/bin/bash
# By keyboard alone, back from the enclosing circle (as stored) to the fixed
# radius: the focus starts on the checked 文字を囲む円, the Up arrow checks
# 半径値指定, Tab reaches the radius field with its text selected, the typed
# radius replaces it. The exchange file then holds what the console front end
# writes for --fixed --radius 4.5.
set -u
. "$(dirname "$0")/lib.sh"
e2e_init keyboard_fixed "$@"

e2e_prepare "$E2E_FIXTURES/plain/JWC_TEMP.TXT" "$E2E_FIXTURES/enclose.dat"
e2e_start
e2e_screenshot start   # the focus on 文字を囲む円
keys Up                # 半径値指定, checked
keys Tab               # the radius field, its text selected
typed 4.5
e2e_screenshot fixed
keys Return
e2e_wait_exit 20

same_bytes "$E2E_SCRATCH/JWC_TEMP.TXT" "$E2E_FIXTURES/expected/keyboard_fixed_JWC_TEMP.TXT" \
  "the exchange file differs from the console front end's"
same_bytes "$E2E_SCRATCH/mojicircle.dat" "$E2E_FIXTURES/expected/keyboard_fixed_mojicircle.dat" \
  "the settings file differs from the console front end's"
note "passed"
