#!/bin/sh
# Runs the end-to-end test on the current X display, or on a private virtual one when there is
# none. Arguments: the test program, then its own arguments.
set -eu
if [ -n "${DISPLAY:-}" ]; then
    exec "$@"
fi
# Large enough for the window at scale 2: a 1200x1000 view below its menu bar.
exec sh "$(dirname "$0")/../../support/with-xvfb.sh" 2048x1536x24 "$@"
