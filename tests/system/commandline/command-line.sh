#!/bin/sh
# The program's command line, run as a user would: what each kind of argument prints, on which
# stream, and the exit status. Help, the version and every refusal come without a display.
# Usage: command-line.sh TAMORE
game=$1
fresh="$(dirname "$0")/../../support/with-fresh-state.sh"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0

# run NAME [VAR=VALUE ...] -- ARGUMENT...: no display unless one is given, at most 10 s, and no
# saved game but its own.
run() {
    name=$1
    shift
    vars=
    while [ "$1" != -- ]; do
        vars="$vars $1"
        shift
    done
    shift
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $vars \
        sh "$fresh" timeout 10 "$game" "$@" >"$dir/out" 2>"$dir/err"
    status=$?
}

fail() {
    echo "FAIL $name: $1"
    echo "  stdout: $(cat "$dir/out")"
    echo "  stderr: $(cat "$dir/err")"
    failed=1
}

# expect STATUS STDOUT-LINES STDERR-LINES [PATTERN-IN-STDOUT-OR-STDERR ...]; "some" lines: any
# number but none.
expect() {
    [ "$status" = "$1" ] || fail "exit status $status, not $1"
    if [ "$2" = some ]; then
        [ -s "$dir/out" ] || fail "nothing on stdout"
    else
        [ "$(wc -l <"$dir/out")" -eq "$2" ] || fail "$(wc -l <"$dir/out") lines on stdout, not $2"
    fi
    [ "$(wc -l <"$dir/err")" -eq "$3" ] || fail "$(wc -l <"$dir/err") lines on stderr, not $3"
    shift 3
    for pattern in "$@"; do
        cat "$dir/out" "$dir/err" | grep -qF -e "$pattern" || fail "no '$pattern' in the output"
    done
}

for option in --version -v; do
    run "$option" -- "$option"
    expect 0 1 0
    [ "$(cat "$dir/out")" = "tamore 1.2.0.0" ] || fail "the version line reads '$(cat "$dir/out")'"
done

for option in --help -h '-?'; do
    run "$option" -- "$option"
    expect 0 some 0 "Usage: tamore" "--help" "--version" "--deal" "--game" "-platform"
done

# Refused, each named as typed, in one line with the hint, and nothing opened.
run "unknown long option" -- --fullscreen
expect 2 0 1 "'--fullscreen'" "tamore --help"
run "unknown short option" -- -x
expect 2 0 1 "'-x'" "tamore --help"
run "a file" -- cards.txt
expect 2 0 1 "'cards.txt'" "tamore --help"
run "an argument after an option" -- -platform offscreen extra
expect 2 0 1 "'extra'" "tamore --help"
run "Qt's option without its value" -- -platform
expect 2 0 1 "'-platform'" "tamore --help"
run "an unknown option beside --version" -- --version --fullscreen
expect 2 0 1 "'--fullscreen'"
# Bad values of the game's own options: one line each, status 2, before any display.
for deal in 0 1000000000 -5 12a "" " 7" 99999999999999999999; do
    run "deal '$deal'" -- --deal "$deal"
    expect 2 0 1 "tamore --help"
done
run "deal without its number" -- --deal
expect 2 0 1 "'--deal'"
run "an unknown game" -- --game klondike
expect 2 0 1 "'klondike'" "tamore --help"

# The solver's report, without a display: the deal order, the verdict and, when it can be won,
# the 26 pairs of the winning line; the same text for every run.
for kind in tamore montecarlo; do
    run "solve deal 12345 of $kind" -- --solve 12345 --game "$kind"
    expect 0 some 0
    [ "$(sed -n 1p "$dir/out")" = "7D 6C 4S 2S 8C 3D 5C TD 4H 9H 5H JH 8D JD 7S 2D 3C QD 9D 7C 6S AH 3S 6H 8H 5S 7H KH TH 2H KD 3H KC QH 8S 6D 9S TS AC AD QS 4D JS 9C KS TC 5D JC AS QC 4C 2C" ] ||
        fail "the deal order reads '$(sed -n 1p "$dir/out")'"
    case "$(sed -n 2p "$dir/out")" in
    winnable) [ "$(wc -l <"$dir/out")" -eq 28 ] && ! sed -n '3,$p' "$dir/out" | grep -qvE '^[0-9]+ [0-9]+$' ||
        fail "a winning line is not 26 pairs of indexes" ;;
    "not winnable") [ "$(wc -l <"$dir/out")" -eq 2 ] || fail "lines after 'not winnable'" ;;
    *) fail "no verdict on the second line" ;;
    esac
done
run "solve without a game" -- --solve 5
expect 2 0 1 "--game" "tamore --help"
run "solve a bad number" -- --solve 0 --game tamore
expect 2 0 1 "'0'"
run "game without its name" -- --game
expect 2 0 1 "'--game'" "tamore --help"

# No display at all, and a display that cannot be reached: one line, status 1, no abort.
run "no display" --
expect 1 0 1 "tamore: no display: "
grep -q '^tamore: no display: ' "$dir/err" || fail "the line does not start with 'tamore: no display: '"
run "an unreachable display" ASAN_OPTIONS=detect_leaks=0 -- -platform xcb -display :4321
expect 1 0 1 "tamore: no display: " ":4321"

# Qt's own options still choose the platform: the game starts and runs until stopped, with the
# game's own options too.
for platform in "-platform offscreen" "--platform offscreen" "-style Fusion -platform offscreen" \
    "--deal 999999999 --game montecarlo -platform offscreen"; do
    # shellcheck disable=SC2086
    run "$platform" ASAN_OPTIONS=detect_leaks=0 -- $platform
    [ "$status" = 124 ] || fail "exit status $status: the game did not keep running"
    ! grep -qE "no display|unknown|unexpected" "$dir/err" || fail "refused"
done
run "QT_QPA_PLATFORM" ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen --
[ "$status" = 124 ] || fail "exit status $status: the game did not keep running"

exit $failed
