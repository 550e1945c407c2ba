#!/bin/sh
# Runs a test in a mount namespace of its own when this machine allows one, so that the file
# systems it mounts vanish with it; else runs it as it is.
if [ "$(id -u)" = 0 ] && unshare --mount --propagation private true 2>/dev/null; then
    exec unshare --mount --propagation private "$@"
fi
exec "$@"
