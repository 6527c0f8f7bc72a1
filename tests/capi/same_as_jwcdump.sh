#!/usr/bin/env bash
# same_as_jwcdump.sh JWG_DUMP JWCDUMP FILE...: for every file, the model read through
# the C interface (jwg_dump, a C program) equals jwcdump's JSON of it.
set -u
dump=$1 jwcdump=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for file in "$@"; do
  "$dump" "$file" >"$scratch/c.json" || { echo "FAIL: jwg_dump $file"; status=1; continue; }
  "$jwcdump" "$file" >"$scratch/cpp.json" || { echo "FAIL: jwcdump $file"; status=1; continue; }
  python3 "$(dirname "$0")/same_as_jwcdump.py" "$scratch/c.json" "$scratch/cpp.json" ||
    { echo "FAIL: $file reads otherwise through the C interface"; status=1; }
done
exit $status
