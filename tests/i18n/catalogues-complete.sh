#!/bin/sh
# Fails when a catalogue lacks a finished translation of any text in the code, or keeps a text
# the code no longer has. lupdate runs on a copy of each catalogue, so that a text added to the
# code since the catalogue was last updated shows there as unfinished; lrelease would build it
# without a word.
# Arguments: LUPDATE, its options, "--", the source files, "--", the catalogues.
set -eu
lupdate=$1
shift
options=
while [ "$1" != "--" ]; do options="$options $1"; shift; done
shift
sources=
while [ "$1" != "--" ]; do sources="$sources $1"; shift; done
shift
[ $# -gt 0 ] || { echo "no catalogue to check" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for catalogue in "$@"; do
    name=$(basename "$catalogue")
    if grep -q 'type="\(vanished\|obsolete\)"' "$catalogue"; then
        echo "$name keeps texts the code no longer has; run make translations" >&2
        status=1
    fi
    cp "$catalogue" "$work/$name"
    # shellcheck disable=SC2086 # the options and sources are lists of words
    "$lupdate" $options $sources -ts "$work/$name" >"$work/lupdate.log" 2>&1 ||
        { cat "$work/lupdate.log" >&2; exit 1; }
    missing=$(grep -c 'type="unfinished"' "$work/$name" || true)
    if [ "$missing" -ne 0 ]; then
        echo "$name: $missing texts without a finished translation:" >&2
        grep -B3 'type="unfinished"' "$work/$name" | grep '<source>' >&2
        status=1
    fi
    # An empty plural form or translation is as good as none.
    if grep -q '<translation></translation>\|<numerusform></numerusform>\|<translation/>\|<numerusform/>' "$work/$name"; then
        echo "$name has empty translations" >&2
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "every catalogue translates every text: $*"
exit "$status"
