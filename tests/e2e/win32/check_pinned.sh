#!/bin/bash
# Every value of pinned_values.txt, worked out by hand, is in the expected file
# it names: an expected file written again by a faulty console front end fails
# here, and so every Wine scenario compared with it.
# Usage: check_pinned.sh EXPECTED_DIR
set -u
dir=$1
table="$(dirname "$0")/pinned_values.txt"
failed=0
rows=0
while IFS='|' read -r file line why; do
  case "$file" in '' | '#'*) continue ;; esac
  rows=$((rows + 1))
  if [ ! -f "$dir/$file" ]; then
    echo "FAIL: no expected file $dir/$file" >&2
    failed=1
  elif ! tr -d '\r' <"$dir/$file" | sed '1s/^\xEF\xBB\xBF//' | grep -qxF -- "$line"; then
    echo "FAIL: $file lacks \"$line\" ($why)" >&2
    failed=1
  fi
done <"$table"
[ "$rows" -gt 0 ] || { echo "FAIL: no values in $table" >&2; exit 1; }
# The encodings: the code page 932 answer has no mark, the UTF-8 one has its mark.
head -c 3 "$dir/utf8_JWC_TEMP.TXT" | cmp -s - <(printf '\xEF\xBB\xBF') ||
  { echo "FAIL: utf8_JWC_TEMP.TXT does not start with the UTF-8 mark" >&2; failed=1; }
head -c 3 "$dir/cp932_JWC_TEMP.TXT" | cmp -s - <(printf '\xEF\xBB\xBF') &&
  { echo "FAIL: cp932_JWC_TEMP.TXT starts with the UTF-8 mark" >&2; failed=1; }
[ "$failed" = 0 ] && echo "$rows pinned values found"
exit "$failed"
