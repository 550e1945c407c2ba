# タモレ: `make run` builds and starts the game; `make test` builds with every check on and runs
# every test; `make check` runs the fast loop of unit and shell tests. Each first installs the
# Debian packages the build needs, when any is missing. `make package` builds the Debian
# package into build/. Every build is a preset of CMakePresets.json, which CMake users can call
# themselves (`cmake --workflow --preset test`).

PACKAGES := cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-translations-l10n \
            qt6-tools-dev qt6-l10n-tools \
            fonts-ipafont-gothic libgtest-dev libgmock-dev libbenchmark-dev \
            xvfb xauth xdotool pkg-config libxcb1-dev libxcb-xtest0-dev
# The kept game and the record: SQLite, and its shell to look into the database by hand.
PACKAGES += libsqlite3-dev sqlite3
# Qt's Wayland platform, so the game runs natively there; the compositor its test runs in, and
# the session and accessibility buses through which that test presses menu items and buttons.
PACKAGES += qt6-wayland weston dbus-daemon at-spi2-core
# A window manager for the end-to-end test of the window's sizes: maximised and full screen.
PACKAGES += openbox
# The screen reader that the keyboard-only test plays under.
PACKAGES += orca
# The validators of the desktop entry, the metadata and the manual page.
PACKAGES += desktop-file-utils appstream man-db groff-base
# What building the Debian package needs besides the build's own packages.
PACKAGE_TOOLS := build-essential debhelper dpkg-dev fakeroot lintian
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)
JOBS := $(shell nproc 2>/dev/null || echo 2)

RELEASE_DIR := build/release
TEST_DIR := build/test
SOAK_DIR := build/soak
FUZZ_DIR := build/fuzz
FUZZ_PACKAGES := clang libclang-rt-14-dev
START_SEED ?= 1

BENCH_DIR := build/bench

.PHONY: run test check deps build-release build-test cards clean soak fuzz fuzz-saved-game fuzz-build \
        fuzz-deps bench measure odds translations

run: build-release
	./$(RELEASE_DIR)/shell/tamore

test: build-test
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

# The unit and shell tests alone (CTest labels unit, shell and tools): a few minutes.
check: build-test
	ctest --preset check -j $(JOBS)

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
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

# Brings every catalogue in translations/ in step with the texts in the code: new texts come in
# unfinished, gone ones leave. `make test` fails until each new text is translated.
translations: deps
	cmake --preset test
	cmake --build $(TEST_DIR) --target update_translations

# Optimised with debug information so the sanitizers stay quick; warnings are errors.
build-test: deps
	cmake --preset test
	cmake --build --preset test -j $(JOBS)

# Seeded random players against every invariant for SECONDS (an hour by default), optimised,
# on every seed from START_SEED on, drawn at SCALE (1 or 2); prints events, events per second
# and how the games ended.
soak: SECONDS ?= 3600
soak: SCALE ?= 1
soak: deps
	cmake --preset soak
	cmake --build --preset soak -j $(JOBS)
	./$(SOAK_DIR)/tests/soak/tamore_soak --seconds $(SECONDS) --start-seed $(START_SEED) \
	    --scale $(SCALE) --events 10000 --out $(SOAK_DIR)

# libFuzzer with the sanitizers for SECONDS (half an hour by default) on a corpus kept in
# build/fuzz/corpus: each input is a saved position and a short run of events from there, first
# seeded with positions from the seeded players' games. Inputs may take the whole max_len from
# the start (-len_control=0). The fuzz build draws no pixels: the screen is the soak's to check.
fuzz: SECONDS ?= 1800
fuzz: fuzz-build
	mkdir -p $(FUZZ_DIR)/corpus
	if [ -z "$$(ls -A $(FUZZ_DIR)/corpus)" ]; then \
	  ./$(FUZZ_DIR)/tests/soak/tamore_soak --write-corpus $(FUZZ_DIR)/corpus --seeds 16 --events 600; \
	fi
	cd $(FUZZ_DIR) && ./tests/fuzz/tamore_fuzz corpus -max_len=4096 -len_control=0 \
	    -max_total_time=$(SECONDS) -print_final_stats=1 -artifact_prefix=./

# The saved game's reader under libFuzzer for SECONDS (ten minutes by default), its corpus in
# build/fuzz/saved-game-corpus, first seeded with the positions' saved games.
fuzz-saved-game: SECONDS ?= 600
fuzz-saved-game: fuzz-build
	mkdir -p $(FUZZ_DIR)/saved-game-corpus $(FUZZ_DIR)/corpus
	if [ -z "$$(ls -A $(FUZZ_DIR)/saved-game-corpus)" ]; then \
	  ./$(FUZZ_DIR)/tests/soak/tamore_soak --write-corpus $(FUZZ_DIR)/corpus --seeds 16 --events 600; \
	  for f in $(FUZZ_DIR)/corpus/position-*; do \
	    sed '/^$$/q' "$$f" | head -n -1 > $(FUZZ_DIR)/saved-game-corpus/$$(basename "$$f"); \
	  done; \
	fi
	cd $(FUZZ_DIR) && ./tests/fuzz/tamore_fuzz_saved_game saved-game-corpus -max_len=4096 \
	    -max_total_time=$(SECONDS) -print_final_stats=1 -artifact_prefix=./saved-game-

fuzz-build: deps fuzz-deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

fuzz-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(FUZZ_PACKAGES)"

# Optimised as released; prints every figure beside the memcpy floor measured in the same run.
bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	./$(BENCH_DIR)/bench/tamore_bench --benchmark_repetitions=5 \
	    --benchmark_report_aggregates_only=true
	./$(BENCH_DIR)/bench/frame_costs
	./$(BENCH_DIR)/bench/store_bench
	./$(BENCH_DIR)/bench/winnable_deals_bench 1000
	taskset -c 0 ./$(BENCH_DIR)/bench/solver_bench 10000

# The share of the deals numbered 1..DEALS (a million by default) that can be won in each game,
# and of as many uniformly shuffled decks, solved on every core.
odds: DEALS ?= 1000000
odds: deps
	cmake --preset bench
	cmake --build $(BENCH_DIR) -j $(JOBS) --target odds
	./$(BENCH_DIR)/bench/odds --deals $(DEALS)

# The game beside the least Qt program of its shape on a private virtual display, RUNS times
# each, interleaved, at scale 1 and at QT_SCALE_FACTOR=2 and 4 (the table at 400 %): launch,
# memory, CPU at rest and in the animations, click latency, and the animations' CPU at 400 %
# against 100 %. MODE=launch takes only the launch and the memory; SCALES=2 only one scale.
# The screen is large enough for the window at scale 4.
RUNS ?= 10
MODE ?= all
SCALES ?= 1,2,4
measure: deps
	cmake --preset release
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target tamore minimal_window tamore_measure
	sh tests/support/with-xvfb.sh 2560x2400x24 ./$(RELEASE_DIR)/tools/measure/tamore_measure \
	    ./$(RELEASE_DIR)/shell/tamore ./$(RELEASE_DIR)/tools/measure/minimal_window $(RUNS) \
	    $(MODE) $(SCALES)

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
