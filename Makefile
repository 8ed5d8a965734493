# The two commands a fresh Debian machine needs: `make run` and `make test`. The build's settings
# are CMake's presets (CMakePresets.json); BUILD moves the tree elsewhere.
BUILD ?= build

.PHONY: setup configure program build run display check test setup-targets test-targets bench package

setup:
	@tools/setup.sh

configure: setup
	cmake --preset default -B $(BUILD)

# Only the program; the tests, benchmarks and their helpers are built by `make test`.
program: configure
	cmake --build $(BUILD) --target tarvosk

build: configure
	cmake --build $(BUILD)

run: display program
	$(BUILD)/tarvosk

# Checked first: without a display Qt aborts with a message about its platform plugin. Qt
# draws through X here (Wayland desktops provide one through XWayland).
display:
	@if [ -z "$$DISPLAY$$QT_QPA_PLATFORM" ]; then \
	  echo "make run: the calculator is a desktop program, and this shell has no desktop"; \
	  echo "make run: session (DISPLAY is unset). Start it from a terminal in your desktop;"; \
	  echo "make run: 'make test' needs no display."; \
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

# The number core's tests again in WebAssembly under node and for Windows under wine.
test-targets: setup-targets
	BUILD=$(BUILD) tools/test.sh targets

bench: build
	bench/peers.sh
	bench/run.sh $(BUILD)

# cpack on its own: the package target would build the tests and benchmarks first.
package: program
	cpack -G DEB --config $(BUILD)/CPackConfig.cmake -B $(BUILD)
