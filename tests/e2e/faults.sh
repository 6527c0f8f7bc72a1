# Sourced by the end-to-end cases: faults as they really happen, for programs
# run from the shell. The caller sets $scratch (a folder removed at the end) and
# defines cannot_run MESSAGE (fails when CI is set, skips the case elsewhere).

# Runs a command as a user without privileges: root reads files without read
# permission and writes into folders without write permission, so as root the
# command runs as nobody. Call need_unprivileged first.
unprivileged() {
  if [ "$(id -u)" -ne 0 ]; then
    "$@"
  elif command -v runuser >/dev/null; then
    runuser -u nobody -- "$@"
  else
    setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
  fi
}
# need_unprivileged VAR: nobody can be become, and can start the program whose
# path VAR holds. A build folder that nobody cannot reach (under root's home, say)
# holds a program nobody cannot start: VAR then names a copy in $scratch, the
# same program.
need_unprivileged() {
  if [ "$(id -u)" -eq 0 ] && ! command -v runuser >/dev/null && ! command -v setpriv >/dev/null; then
    cannot_run "root, and neither runuser nor setpriv to become nobody"
  fi
  chmod 755 "$scratch"
  local program=${!1}
  if ! unprivileged "$program" --version >/dev/null 2>&1; then
    mkdir -p -m 755 "$scratch/.program"
    cp "$program" "$scratch/.program/"
    program="$scratch/.program/$(basename "$program")"
    chmod 755 "$program"
    printf -v "$1" '%s' "$program"
  fi
  unprivileged "$program" --version >/dev/null 2>&1 || cannot_run "the program cannot run as nobody: $program"
}

# full_device: a path that takes no byte, every write failing with ENOSPC as
# /dev/full's do. As root a node of its own in $scratch (the same device), so
# that a program that wrongly removes its output after a failure removes only
# that one, and the case sees it gone; for any other user /dev/full itself,
# which such a user cannot remove.
full_device() {
  if [ "$(id -u)" -eq 0 ]; then
    [ -e "$scratch/full" ] || mknod -m 666 "$scratch/full" c 1 7 || cannot_run "mknod refused"
    echo "$scratch/full"
  else
    [ -c /dev/full ] || cannot_run "there is no /dev/full"
    echo /dev/full
  fi
}

# small_disk DIR KIB: DIR becomes a small file system (a tmpfs, unmounted at the
# end) with KIB kibibytes left free; root only.
small_disk() {
  [ "$(id -u)" -eq 0 ] || cannot_run "mounting a small disk needs root"
  mkdir -p "$1"
  mount -t tmpfs -o size=256k,mode=0777 tmpfs "$1" || cannot_run "cannot mount a tmpfs"
  trap 'umount "'"$1"'" 2>/dev/null; rm -rf "$scratch"' EXIT
  dd if=/dev/zero of="$1/filler" bs=1024 count=$((256 - $2)) 2>/dev/null
}
