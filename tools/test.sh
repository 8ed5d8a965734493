#!/usr/bin/env bash
# Builds the program and runs every test, the real-desktop suite among them; then builds the whole tree again with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer and runs every test there, including a short
# fixed-seed run of each fuzz target. Any sanitizer report fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen

# A German locale (decimal comma) for the test that proves the C library's locale never reaches
# the number conversions; made here so that no system locale has to be configured.
mkdir -p build/locales
[ -d build/locales/de_DE.UTF-8 ] || localedef -i de_DE -f UTF-8 build/locales/de_DE.UTF-8 || true
export LOCPATH=$PWD/build/locales

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
(cd build && ctest --output-on-failure -j"$(nproc)")

# Debug keeps the assertions; -O1 keeps the sanitized tests and fuzz runs quick.
CC=clang-14 CXX=clang++-14 cmake -S . -B build-asan -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DTARVOSK_SANITIZE=ON -DTARVOSK_FUZZ=ON
cmake --build build-asan
(
  cd build-asan
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  ctest --output-on-failure -j"$(nproc)"
)
