#!/bin/sh
# The record read without the window (tamore --history), and the ends a desktop or a terminal
# gives the program (SIGTERM, SIGINT, SIGHUP): each keeps the game as a close with はい does,
# after the write in progress, and asks nothing. Run inside with-fresh-state.sh.
# Usage: history-and-signals.sh TAMORE SLOW-SYNC-SHIM
game=$1
shim=$2
folder="$XDG_STATE_HOME/tamore"
failed=0
export ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0

fail() {
    echo "FAIL $1"
    failed=1
}

query() {
    sqlite3 "$folder/tamore.db" "$1"
}

# Nothing recorded yet: nothing printed, and all is well.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" --history) || fail "--history on nothing: status $?"
[ -z "$out" ] || fail "--history on nothing printed '$out'"

# The history of an earlier version comes in once; its games print oldest first, the line it
# could not read left out.
rm -rf "$folder" && mkdir -p "$folder" && chmod 700 "$folder"
printf '%s\n' "1 2026-12-16T15:48:45Z tamore 12345 10 lost winnable" \
    "1 2026-12-17T01:00:00Z montecarlo 7 26 won" "1 2026-02-30T00:00:00Z tamore 5 3 lost" \
    >"$folder/history"
expected="2026-12-16T15:48:45Z tamore 12345 10 lost winnable
2026-12-17T01:00:00Z montecarlo 7 26 won"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" --history) || fail "--history: status $?"
[ "$out" = "$expected" ] || fail "--history printed '$out'"
[ -f "$folder/history.imported" ] && [ ! -e "$folder/history" ] ||
    fail "the old history was not moved aside"
[ "$(env -u DISPLAY "$game" --history)" = "$expected" ] || fail "taken in twice"
[ "$(query "SELECT count(*) FROM keeper")" = 0 ] || fail "--history claimed the game"

# Each signal ends the game at once with status 0, the game kept and the claim let go, also
# while every sync is held back, a write in progress when the signal comes.
for signal in TERM INT HUP; do
    for delay in 0 700; do
        rm -rf "$folder"
        if [ "$delay" = 0 ]; then
            QT_QPA_PLATFORM=offscreen "$game" --deal 12345 --game tamore &
        else
            TAMORE_SYNC_DELAY_MS=$delay LD_PRELOAD=$shim QT_QPA_PLATFORM=offscreen \
                "$game" --deal 12345 --game tamore &
        fi
        pid=$!
        # The window up, its first write of the game begun (and, slowed, not yet synced).
        tries=0
        while [ ! -s "$folder/tamore.db" ] && [ "$tries" -lt 100 ]; do
            sleep 0.1
            tries=$((tries + 1))
        done
        sleep 1
        kill -s "$signal" "$pid"
        wait "$pid"
        status=$?
        [ "$status" = 0 ] || fail "SIG$signal (syncs $delay ms slow): exit status $status"
        [ "$(query "SELECT count(*) FROM kept")" = 1 ] ||
            fail "SIG$signal (syncs $delay ms slow): the game was not kept"
        query "SELECT saved FROM kept" | grep -q '^deal 12345$' ||
            fail "SIG$signal (syncs $delay ms slow): another game was kept"
        [ "$(query "SELECT count(*) FROM keeper")" = 0 ] ||
            fail "SIG$signal (syncs $delay ms slow): the claim on the game was not let go"
    done
done
exit $failed
