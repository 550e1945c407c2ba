# タモレ: `make run` builds and starts the game; `make test` builds with every check on and runs
# every test. Both first install the Debian packages the build needs, when any is missing.

PACKAGES := cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-translations-l10n \
            fonts-ipafont-gothic libgtest-dev libgmock-dev libbenchmark-dev \
            xvfb xauth xdotool pkg-config libxcb1-dev libxcb-xtest0-dev
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)
JOBS := $(shell nproc 2>/dev/null || echo 2)

RELEASE_DIR := build/release
TEST_DIR := build/test
BENCH_DIR := build/bench

.PHONY: run test deps build-release build-test cards clean bench measure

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

# Optimised as released; prints every figure beside the memcpy floor measured in the same run.
bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DTAMORE_TESTS=OFF -DTAMORE_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS) --target tamore_bench
	./$(BENCH_DIR)/bench/tamore_bench --benchmark_repetitions=5 \
	    --benchmark_report_aggregates_only=true

# The game beside the least Qt program of its shape on a private virtual display, RUNS times
# each, interleaved: launch, memory, CPU at rest and in the animations, click latency.
RUNS ?= 10
measure: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DTAMORE_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target tamore minimal_window tamore_measure
	xvfb-run -a -s "-screen 0 1024x768x24" ./$(RELEASE_DIR)/tools/measure/tamore_measure \
	    ./$(RELEASE_DIR)/ui/qt/tamore ./$(RELEASE_DIR)/tools/measure/minimal_window $(RUNS)

# Redraws assets/cards.png and assets/tamore.png; the pictures are committed.
cards: build-release
	cmake --build $(RELEASE_DIR) --target cards

clean:
	rm -rf build
