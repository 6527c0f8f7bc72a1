#!/bin/bash
# The program must run from its folder alone: it may import only DLLs that every
# Windows installation has.
# Usage: check_dlls.sh OBJDUMP PROGRAM
set -u
imports=$("$1" -p "$2" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
[ -n "$imports" ] || { echo "FAIL: no imports read from $2" >&2; exit 1; }
echo "$imports"
others=$(echo "$imports" | grep -vxE 'kernel32\.dll|user32\.dll|gdi32\.dll|comctl32\.dll|imm32\.dll|msvcrt\.dll|advapi32\.dll|shell32\.dll|ole32\.dll|api-ms-win-[a-z0-9-]+\.dll')
[ -z "$others" ] || { echo "FAIL: needs DLLs that Windows does not have: $others" >&2; exit 1; }
