#!/bin/sh
# Builds the Debian package the Debian way from a clean copy of the source, leaves the .deb in
# build/ and runs lintian on it: any error or warning fails.
set -eu
cd "$(dirname "$0")/.."

name=$(dpkg-parsechangelog -S Source)
version=$(dpkg-parsechangelog -S Version)
deb=${name}_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb
work=build/package
source=$work/$name-$version

# The copy leaves out builds, caches and version control, so the package builds from the
# sources alone.
rm -rf "$work"
mkdir -p "$source"
tar -cf - --anchored --exclude-vcs --exclude='./build*' --exclude=./.cache \
    --exclude=./compile_commands.json . | tar -xf - -C "$source"

(cd "$source" && dpkg-buildpackage -us -uc -b "-J${JOBS:-2}")

# Only the game itself; the debugging symbols' package stays beside the build.
rm -f "build/${name}_"*.deb
cp "$work/$deb" build/
echo "lintian build/$deb:"
lintian --info --fail-on error,warning "build/$deb"
