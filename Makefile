# The two commands a fresh Debian machine needs: `make run` and `make test`. The build's settings
# are CMake's presets (CMakePresets.json); BUILD moves the tree elsewhere.
BUILD ?= build

.PHONY: setup configure program build run display check test setup-targets test-targets bench package web

setup:
	@tools/setup.sh

configure: setup
	cmake --preset default -B $(BUILD)

# Only the program, from only the packages it needs; the tests, benchmarks and their helpers
# are configured and built by `make test` in the same tree.
program:
	@tools/setup.sh --program
	cmake --preset default -B $(BUILD) -DBUILD_TESTING=OFF
	cmake --build $(BUILD) --target tarvosk

build: configure
	cmake --build $(BUILD)

run: display program
	$(BUILD)/tarvosk

# Checked first, before anything is built: the program needs a window system, an X server
# (DISPLAY) or a Wayland compositor (WAYLAND_DISPLAY), which Qt reaches natively, or a platform
# named for Qt.
display:
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY$$QT_QPA_PLATFORM" ]; then \
	  echo "make run: the calculator is a desktop program, and this shell has no desktop"; \
	  echo "make run: session (neither DISPLAY nor WAYLAND_DISPLAY is set). Start it from a"; \
	  echo "make run: terminal in your desktop; 'make test' needs no display."; \
	  exit 1; \
	fi

# The quick loop while working: the unit and offscreen window tests of the normal build, without
# the real desktop, the soaks, the packaging and the sanitizer build.
check: build
	ctest --preset check --test-dir $(BUILD) -j$(shell nproc)

test: setup
	BUILD=$(BUILD) tools/test.sh

setup-targets:
	@tools/setup.sh --targets

# The number core's tests again for Windows, under wine (make test runs them in WebAssembly).
test-targets: setup-targets
	BUILD=$(BUILD) tools/test.sh targets

bench: build
	bench/peers.sh
	bench/run.sh $(BUILD)

# cpack on its own: the package target would build the tests and benchmarks first.
package: program
	cpack -G DEB --config $(BUILD)/CPackConfig.cmake -B $(BUILD)

# The calculator as a page in $(BUILD)/web: open $(BUILD)/web/index.html in a browser, from disk or
# from any static server.
web: setup
	cmake --preset web -DTARVOSK_PAGE_DIR=$(abspath $(BUILD))/web
	cmake --build --preset web
