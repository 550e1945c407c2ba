#!/bin/sh
# Runs the end-to-end test on the current X display, or on a private virtual one when there is
# none. Arguments: the test program, then its own arguments.
set -eu
if [ -n "${DISPLAY:-}" ]; then
    exec "$@"
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
