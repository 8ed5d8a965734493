# The two commands a fresh Debian machine needs: `make run` and `make test`.
BUILD ?= build

.PHONY: setup configure program build run display test bench package

setup:
	@tools/setup.sh

configure: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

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

test: setup
	tools/test.sh

bench: build
	bench/peers.sh
	bench/run.sh $(BUILD)

# cpack on its own: the package target would build the tests and benchmarks first.
package: program
	cpack -G DEB --config $(BUILD)/CPackConfig.cmake -B $(BUILD)
