#!/usr/bin/env bash
# Builds the program and runs every test, the real-desktop suite among them, in $BUILD (build/ by
# default); then builds the whole tree again with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in $BUILD-asan and runs every test there but the real-desktop suite,
# including a short fixed-seed run of each fuzz target. Any sanitizer report fails its test. The
# settings of both builds are CMake's presets "default" and "asan" (CMakePresets.json).
#
# Each part runs whatever the outcome of those before it, and the command ends by naming what
# failed in any; it fails when anything did.
#
# Last, calc/, distance/ and their tests in WebAssembly under node in $BUILD-wasm (the preset
# "wasm"). tools/test.sh targets instead builds them for Windows and runs them under wine in
# $BUILD-mingw (the preset "mingw").
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
export QT_QPA_PLATFORM=offscreen

failed=()

# One half: configure, build and test one preset's tree.
half() {
  local preset=$1 tree=$2
  if ! cmake --preset "$preset" -B "$tree" || ! cmake --build "$tree"; then
    failed+=("$tree: the build failed")
    return
  fi
  local log=$tree/Testing/Temporary/LastTestsFailed.log
  rm -f "$log"
  if ! ctest --preset "$preset" --test-dir "$tree" -j"$(nproc)"; then
    if [ -s "$log" ]; then
      # Lines of "number:name".
      failed+=("$tree: $(cut -d: -f2- "$log" | paste -sd' ')")
    else
      failed+=("$tree: ctest failed")
    fi
  fi
}

if [ "${1:-}" = targets ]; then
  half mingw "$BUILD-mingw"
  trees="$BUILD-mingw"
else
  half default "$BUILD"
  half asan "$BUILD-asan"
  # Its packages are the page's own, so it costs make test under a minute more.
  half wasm "$BUILD-wasm"
  trees="$BUILD, $BUILD-asan and $BUILD-wasm"
fi

if [ ${#failed[@]} -ne 0 ]; then
  echo
  echo "test.sh: failed:"
  printf '  %s\n' "${failed[@]}"
  exit 1
fi
echo "test.sh: every test passed in $trees"
