# The two commands a fresh Debian machine needs: `make run` and `make test`.
BUILD ?= build

.PHONY: setup build run test bench package

setup:
	tools/setup.sh

build: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)

run: build
	$(BUILD)/tarvosk

test: setup
	tools/test.sh

bench: build
	bench/peers.sh
	bench/run.sh $(BUILD)

package: build
	cmake --build $(BUILD) --target package
