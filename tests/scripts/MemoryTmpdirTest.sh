#!/usr/bin/env bash
# scripts/memory-tmpdir: a fresh folder on the memory file system where the
# machine has a writable one, else one in the default temporary folder; each
# case prints one line and the last says how many failed.
set -uo pipefail
script="$1"
failed=0
check() {  # check WHAT CONDITION...
  local what="$1"
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failed=$((failed + 1)); fi
}

# The folder given stands for the memory file system.
memory=$(mktemp -d)
made=$("$script" "$memory")
check "a folder is made in the memory folder given" test -d "$made"
check "it is inside that folder ($made)" test "$(dirname "$made")" = "$memory"
rm -rf "$made" "$memory"

# Where there is none, the default temporary folder serves.
default=$(mktemp -d)
made=$(TMPDIR="$default" "$script" "$memory/none")
check "without a memory folder one is made in the default temporary folder" test -d "$made"
check "it is inside the default temporary folder ($made)" test "$(dirname "$made")" = "$default"
rm -rf "$made" "$default"

# On this machine: on tmpfs when /dev/shm is there and writable.
made=$("$script")
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  check "with /dev/shm the folder is on a memory file system ($made)" test "$(stat -f -c %T "$made")" = tmpfs
else
  check "without /dev/shm a folder is made ($made)" test -d "$made"
fi
rm -rf "$made"

echo "$failed failed"
[ "$failed" -eq 0 ]
