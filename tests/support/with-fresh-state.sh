#!/bin/sh
# Runs a command with empty folders of its own for the game's saved state, data and settings
# (XDG_STATE_HOME, XDG_DATA_HOME, XDG_CONFIG_HOME) and for its temporary files (TMPDIR), removed
# after it, so that it never reads or writes a player's files nor another run's. Its exit status
# is the command's.
# The folders lie in memory (/dev/shm) where the machine has it, so that a busy disk cannot slow
# a test that does not test the disk: a window that closes waits for its saved game's sync.
# --on-disk keeps them under TMPDIR (or /tmp), for a test of the program's files on a real disk.
# Usage: with-fresh-state.sh [--on-disk] COMMAND [ARGUMENT...]
set -u
base=${TMPDIR:-/tmp}
if [ "${1-}" = --on-disk ]; then
    shift
elif [ -d /dev/shm ] && [ -w /dev/shm ]; then
    base=/dev/shm
fi
fresh=$(mktemp -d "$base/tamore-state-XXXXXX") || exit 125
mkdir "$fresh/state" "$fresh/data" "$fresh/config" "$fresh/tmp" || {
    rm -rf "$fresh"
    exit 125
}
status=0
XDG_STATE_HOME="$fresh/state" XDG_DATA_HOME="$fresh/data" XDG_CONFIG_HOME="$fresh/config" \
    TMPDIR="$fresh/tmp" "$@" || status=$?
rm -rf "$fresh"
exit "$status"
