#!/bin/sh
# Runs a command with empty folders of its own for the game's saved state and data
# (XDG_STATE_HOME, XDG_DATA_HOME), removed after it, so that it never reads or writes a player's
# files nor another run's. Its exit status is the command's.
# Usage: with-fresh-state.sh COMMAND [ARGUMENT...]
set -u
fresh=$(mktemp -d "${TMPDIR:-/tmp}/tamore-state-XXXXXX") || exit 125
mkdir "$fresh/state" "$fresh/data" || exit 125
status=0
XDG_STATE_HOME="$fresh/state" XDG_DATA_HOME="$fresh/data" "$@" || status=$?
rm -rf "$fresh"
exit "$status"
