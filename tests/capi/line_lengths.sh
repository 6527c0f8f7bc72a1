#!/usr/bin/env bash
# line_lengths.sh EXPECTED_DIR EXAMPLES_DIR PROGRAM...: each program (the C tools
# over the C interface; the C++ guide example for the reference) answers on a copy
# of each example, in its current folder as beside the host, with the bytes of
# EXPECTED_DIR/line_lengths_<utf8|cp932>.txt. RUNNER (Wine) runs them when set.
set -u
expected=$1 examples=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for program in "$@"; do
  for encoding in utf8 cp932; do
    example=$examples/JWC_TEMP.TXT
    [ $encoding = cp932 ] && example=$examples/cp932/JWC_TEMP.TXT
    run=$scratch/$(basename "$program")-$encoding
    mkdir -p "$run"
    cp "$example" "$run/JWC_TEMP.TXT"
    # shellcheck disable=SC2086
    if ! (cd "$run" && ${RUNNER:-} "$program"); then
      echo "FAIL: $(basename "$program") on $example exited $?"
      status=1
    elif ! cmp -s "$run/JWC_TEMP.TXT" "$expected/line_lengths_$encoding.txt"; then
      echo "FAIL: $(basename "$program") answers otherwise than the C++ example on $example:"
      diff <(tr -d '\r' <"$run/JWC_TEMP.TXT" | iconv -f "$([ $encoding = cp932 ] && echo CP932 || echo UTF-8)" -t UTF-8) \
        <(tr -d '\r' <"$expected/line_lengths_$encoding.txt" | iconv -f "$([ $encoding = cp932 ] && echo CP932 || echo UTF-8)" -t UTF-8) | head -20
      status=1
    fi
  done
done
exit $status
