#!/bin/bash
# An exchange file in code page 932 with Japanese texts (no byte-order mark) and
# one in UTF-8 with a mark: each is written back in its own encoding, with the
# same commands as the console front end writes. The enclosing circle (from the
# settings) makes the radii depend on the texts as they were decoded.
set -u
. "$(dirname "$0")/lib.sh"
e2e_init encodings "$@"

for encoding in cp932 utf8; do
  e2e_prepare "$E2E_FIXTURES/$encoding/JWC_TEMP.TXT" "$E2E_FIXTURES/enclose.dat"
  e2e_start
  e2e_screenshot "$encoding"
  keys Return
  e2e_wait_exit 20
  same_bytes "$E2E_SCRATCH/JWC_TEMP.TXT" "$E2E_FIXTURES/expected/${encoding}_JWC_TEMP.TXT" \
    "the $encoding exchange file was not written back as the console front end writes it"
  same_bytes "$E2E_SCRATCH/mojicircle.dat" "$E2E_FIXTURES/expected/${encoding}_mojicircle.dat" \
    "the settings file after the $encoding run differs"
done
head -c 3 "$E2E_FIXTURES/expected/utf8_JWC_TEMP.TXT" | od -An -tx1 | grep -q 'ef bb bf' ||
  fail "the expected UTF-8 file has no byte-order mark"
head -c 3 "$E2E_FIXTURES/expected/cp932_JWC_TEMP.TXT" | od -An -tx1 | grep -q 'ef bb bf' &&
  fail "the expected code-page file has a byte-order mark"
note "passed"
