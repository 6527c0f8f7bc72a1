#!/bin/bash
# OK through its access key (Alt+Y) while the window is minimised: the run goes
# through with the stored choices (the commands the console front end writes for
# them), and the settings keep the place the window has when restored, not the
# place of the minimised window.
set -u
. "$(dirname "$0")/lib.sh"
e2e_init minimised "$@"
PLAIN="$E2E_FIXTURES/plain/JWC_TEMP.TXT"
SETTINGS="$E2E_FIXTURES/settings.dat" # the window at 120, 90

e2e_prepare "$PLAIN" "$SETTINGS"
e2e_start
# The minimise box, left of the close box on the title bar.
xdotool mousemove 573 102 click 1
sleep 1
e2e_screenshot minimised
xdotool mousemove 790 590
keys alt+y
e2e_wait_exit 20
same_bytes "$E2E_SCRATCH/JWC_TEMP.TXT" "$E2E_FIXTURES/expected/minimised_JWC_TEMP.TXT" \
  "OK while minimised wrote other commands than the console front end"
# Nothing else changed, so the settings are written back as they were read.
same_bytes "$E2E_SCRATCH/mojicircle.dat" "$SETTINGS" \
  "OK while minimised stored another window position"
note "passed"
