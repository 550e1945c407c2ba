#!/bin/sh
# Lints one of the files the game installs; a warning fails as surely as an error.
# Usage: lint.sh desktop|metainfo|manual FILE
set -eu

fail() {
    printf '%s\n' "$1"
    exit 1
}

case "${1:-}" in
desktop)
    # Warnings and hints leave its exit status at 0, so its silence is the verdict.
    out=$(desktop-file-validate "$2" 2>&1) || fail "$out"
    [ -z "$out" ] || fail "$out"
    ;;
metainfo)
    # --strict fails on anything above a pedantic hint; the hints still show in the log.
    appstreamcli validate --no-net --strict --pedantic "$2"
    ;;
manual)
    # As lintian formats it: groff's warnings come on the error stream, the page is dropped.
    out=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$2" 2>&1 >/dev/null) || fail "$out"
    [ -z "$out" ] || fail "$out"
    ;;
*)
    echo "usage: lint.sh desktop|metainfo|manual FILE" >&2
    exit 2
    ;;
esac
