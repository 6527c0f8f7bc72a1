#!/bin/bash
# Runs a Windows test program under Wine for CTest.
# When Wine's own client cannot talk to its server ("wine client error", printed
# by Wine before the program's first line, e.g. when the server ends just as a
# new process connects), the program never ran: that start is tried once more,
# and said so. Any other failure is the program's own and is returned as it is.
# (Errors go through a file, not a pipe: Wine's helper processes inherit the
# handle and outlive the program, so a pipe would never end.)
log=$(mktemp) || exit 1
trap 'rm -f "$log"' EXIT
for try in 1 2; do
  wine "$@" 2>"$log"
  rc=$?
  cat "$log" >&2
  if [ "$rc" -ne 0 ] && [ "$try" = 1 ] && grep -q '^wine client error' "$log"; then
    echo "wine-run: Wine could not start the program (its server was unreachable); starting it again" >&2
    continue
  fi
  exit "$rc"
done
