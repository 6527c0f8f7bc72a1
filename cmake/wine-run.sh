#!/bin/bash
# Runs a Windows test program under Wine for CTest.
# When Wine's own client cannot talk to its server ("wine client error", printed
# by Wine before the program's first line, e.g. when the server ends just as a
# new process connects), the program never ran: that start is tried once more,
# and said so. Any other failure is the program's own and is returned as it is.
# (Errors go through a file, not a pipe: Wine's helper processes inherit the
# handle and outlive the program, so a pipe would never end.)
# A gtest program listing its cases (ctest asks when it starts) writes CR LF, as
# Windows programs do; the list goes back without the CRs, or every case name
# would end in one.
log=$(mktemp) || exit 1
out=
for arg in "$@"; do [ "$arg" = --gtest_list_tests ] && out=$(mktemp); done
trap 'rm -f "$log" ${out:+"$out"}' EXIT
for try in 1 2; do
  if [ -n "$out" ]; then
    wine "$@" 2>"$log" >"$out"
  else
    wine "$@" 2>"$log"
  fi
  rc=$?
  cat "$log" >&2
  if [ "$rc" -ne 0 ] && [ "$try" = 1 ] && grep -q '^wine client error' "$log"; then
    echo "wine-run: Wine could not start the program (its server was unreachable); starting it again" >&2
    continue
  fi
  [ -z "$out" ] || tr -d '\r' <"$out"
  exit "$rc"
done
