#!/bin/sh
# Runs a command on an X server of its own. Xvfb chooses a free display itself and says which
# through a pipe (-displayfd), so tests started at the same moment never pick the same one, as
# two `xvfb-run -a` can. Arguments: the screen (WIDTHxHEIGHTxDEPTH), then the command.
set -eu
screen=$1
shift
dir=$(mktemp -d)
xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
mkfifo "$dir/display"
# Without -noreset the server starts afresh whenever its last client leaves, and a client that
# comes meanwhile cannot connect: the accessibility bus's launcher leaves just as the game comes.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$dir/display" \
    2>"$dir/xvfb.log" &
xvfb=$!
# One line, once the server takes clients; nothing when it could not start.
display=
read -r display <"$dir/display" || true
if [ -z "$display" ]; then
    echo "with-xvfb.sh: Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$display"
status=0
"$@" || status=$?
exit "$status"
