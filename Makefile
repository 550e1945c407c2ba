# タモレ: `make run` builds and starts the game; `make test` builds with every check on and runs
# every test. Both first install the Debian packages the build needs, when any is missing.
# `make package` builds the Debian package into build/.

PACKAGES := cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-translations-l10n \
            fonts-ipafont-gothic libgtest-dev libgmock-dev libbenchmark-dev \
            xvfb xauth xdotool
# Qt's Wayland platform, so the game runs natively there; the compositor its test runs in, and
# the session and accessibility buses through which that test presses menu items and buttons.
PACKAGES += qt6-wayland weston dbus-daemon at-spi2-core
# The validators of the desktop entry, the metadata and the manual page.
PACKAGES += desktop-file-utils appstream man-db groff-base
# What building the Debian package needs besides the build's own packages.
PACKAGE_TOOLS := build-essential debhelper dpkg-dev fakeroot lintian
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)
JOBS := $(shell nproc 2>/dev/null || echo 2)

RELEASE_DIR := build/release
TEST_DIR := build/test

.PHONY: run test deps build-release build-test cards clean

run: build-release
	./$(RELEASE_DIR)/ui/qt/tamore

test: build-test
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

build-release: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DTAMORE_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target tamore

# Optimised with debug information so the sanitizers stay quick; warnings are errors.
build-test: deps
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	      -DTAMORE_WERROR=ON -DTAMORE_SANITIZE=ON -DTAMORE_TESTS=ON
	cmake --build $(TEST_DIR) -j $(JOBS)

# Redraws assets/cards.png and assets/tamore.png; the pictures are committed.
cards: build-release
	cmake --build $(RELEASE_DIR) --target cards

# Builds the Debian package from a copy of the source in build/package, leaves the .deb in
# build/ and fails on any lintian error or warning.
.PHONY: package
package:
	$(MAKE) deps PACKAGES="$(PACKAGES) $(PACKAGE_TOOLS)"
	JOBS=$(JOBS) sh dist/build-package.sh

clean:
	rm -rf build
