#!/bin/bash
# Writes the expected files of the Wine scenarios with the console front end,
# given the same inputs and the same choices as the scenarios make in the window.
# Usage: make_expected.sh CONSOLE_MOJICIRCLE   (from a native build)
set -eu
CONSOLE=$1
FIX="$(cd "$(dirname "$0")/../../fixtures/win32" && pwd)"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# run NAME EXCHANGE_FILE SETTINGS_FILE|- FLAGS...
run() {
  local name=$1 exchange=$2 settings=$3
  shift 3
  rm -rf "$WORK/$name" && mkdir -p "$WORK/$name"
  cp "$exchange" "$WORK/$name/JWC_TEMP.TXT"
  [ "$settings" = - ] || cp "$settings" "$WORK/$name/mojicircle.dat"
  "$CONSOLE" --dir "$WORK/$name" "$@" >/dev/null
  cp "$WORK/$name/JWC_TEMP.TXT" "$FIX/expected/${name}_JWC_TEMP.TXT"
  cp "$WORK/$name/mojicircle.dat" "$FIX/expected/${name}_mojicircle.dat"
}

run ok "$FIX/plain/JWC_TEMP.TXT" - --colour 2 --linetype 1 --width 25 --radius 12.5 --ok
run second_start "$FIX/plain/JWC_TEMP.TXT" "$FIX/settings.dat" \
  --colour 4 --linetype 5 --width 40 --radius 7 --radius2 2 --radius3 3.5 --ok
run cp932 "$FIX/cp932/JWC_TEMP.TXT" "$FIX/enclose.dat" --ok
run utf8 "$FIX/utf8/JWC_TEMP.TXT" "$FIX/enclose.dat" --ok
run keyboard_enclose "$FIX/plain/JWC_TEMP.TXT" - --enclose --round 2 --ok
run keyboard_fixed "$FIX/plain/JWC_TEMP.TXT" "$FIX/enclose.dat" --fixed --radius 4.5 --ok
run minimised "$FIX/plain/JWC_TEMP.TXT" "$FIX/settings.dat" --ok
run no_radius "$FIX/plain/JWC_TEMP.TXT" - --radius 7 --ok
