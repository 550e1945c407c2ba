#!/bin/sh
# Installs the build under /usr in an empty scratch folder and compares what lands there with
# the expected list: a file missing, out of place or too many fails.
# Usage: check-install.sh CMAKE BUILD_DIR SCRATCH_DIR EXPECTED_LIST
set -eu
cmake=$1 build=$2 scratch=$3 expected=$4

rm -rf "$scratch"
DESTDIR="$scratch" "$cmake" --install "$build" --prefix /usr >/dev/null

grep -v '^#' "$expected" | LC_ALL=C sort >"$scratch.expected"
(cd "$scratch" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) >"$scratch.found"
if ! diff -u "$scratch.expected" "$scratch.found"; then
    echo "the install differs from $expected (- missing, + not expected)"
    exit 1
fi
if [ ! -x "$scratch/usr/games/tamore" ]; then
    echo "usr/games/tamore is not executable"
    exit 1
fi
