#!/bin/bash
# Escape, and the close box: the window closes without a run, and both files
# stay byte for byte as they were, whatever was typed before.
set -u
. "$(dirname "$0")/lib.sh"
e2e_init cancel "$@"
PLAIN="$E2E_FIXTURES/plain/JWC_TEMP.TXT"
SETTINGS="$E2E_FIXTURES/settings.dat" # the window at 120, 90

e2e_prepare "$PLAIN" "$SETTINGS"
e2e_start
keys Tab
typed 99
keys Escape
e2e_wait_exit 20
same_bytes "$E2E_SCRATCH/JWC_TEMP.TXT" "$PLAIN" "Escape changed the exchange file"
same_bytes "$E2E_SCRATCH/mojicircle.dat" "$SETTINGS" "Escape changed the settings file"

e2e_prepare "$PLAIN" "$SETTINGS"
e2e_start
keys Tab
typed 99
e2e_screenshot dialog
# The close box at the right end of the title bar of the window at 120, 90.
xdotool mousemove 608 102 click 1
e2e_wait_exit 20
same_bytes "$E2E_SCRATCH/JWC_TEMP.TXT" "$PLAIN" "the close box changed the exchange file"
same_bytes "$E2E_SCRATCH/mojicircle.dat" "$SETTINGS" "the close box changed the settings file"
note "passed"
