#!/bin/bash
# OK on a full disk (a small tmpfs that holds the program and its files): the
# answer cannot be written, so JWC_TEMP.TXT is removed (the host must not draw an
# answer that stopped part-way); before the window closes a message tells the
# user so, and the program ends with the console's status for the case, 4.
set -u
. "$(dirname "$0")/lib.sh"
e2e_init full_disk "$@"
if [ "$(id -u)" -ne 0 ]; then
  [ -z "${CI:-}" ] || fail "cannot run here: mounting a small disk needs root"
  echo "SKIP [full_disk]: mounting a small disk needs root"
  exit 77
fi
disk="$E2E_LOGS/disk"
mkdir -p "$disk"
mount -t tmpfs -o size=4m,mode=0755 tmpfs "$disk" || {
  [ -z "${CI:-}" ] || fail "cannot mount a tmpfs"
  echo "SKIP [full_disk]: cannot mount a tmpfs"
  exit 77
}
E2E_CLEANUP='umount "$disk" 2>/dev/null'
E2E_SCRATCH=$disk
E2E_EXPECT_STATUS=4

# 3000 texts; with a second and a third circle the answer is about four times
# the file the host wrote, so that it cannot take the file's place.
host="$E2E_LOGS/JWC_TEMP.TXT"
{
  printf 'hq\r\nlg0 1\r\nly0 2\r\n'
  for i in $(seq 3000); do printf 'ch %d 0 1 0 A\r\n' "$i"; done
} >"$host"
settings="$E2E_LOGS/mojicircle.dat"
printf '\xEF\xBB\xBF50\r\n50\r\n0\r\n0\r\n0\r\n0\r\n0\r\n2\r\n1\r\n3\r\n' >"$settings"
e2e_prepare "$host" "$settings"
# The rest of the disk filled (dd stops when it is full).
dd if=/dev/zero of="$disk/filler" bs=4096 2>/dev/null
e2e_start
keys Return
e2e_wait_windows 2 20 || fail "no message came before the window closed"
e2e_screenshot message
e2e_running || fail "the program ended before the message was answered"
[ ! -e "$disk/JWC_TEMP.TXT" ] || fail "JWC_TEMP.TXT is still there: $(head -c 60 "$disk/JWC_TEMP.TXT" | od -c)"
keys Return
e2e_wait_exit 20
[ "$(ls "$disk")" = "$(printf 'filler\nmojicircle.dat\nmojicircle.exe')" ] ||
  fail "left behind: $(ls "$disk")"
same_bytes "$disk/mojicircle.dat" "$settings" "the settings file changed on the full disk"
note "passed"
