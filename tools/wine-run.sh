#!/usr/bin/env bash
# CTest's emulator for the Windows build (the preset "mingw"): runs a Windows program under wine
# in the wine prefix PREFIX, which the first call makes.
#
#   tools/wine-run.sh PREFIX PROGRAM [ARGUMENTS...]
#
# Each program would otherwise start wine cold, seconds apiece; a wine server that outlives the
# programs, for a minute after the last one, makes a start take milliseconds. The background
# processes wine leaves get no stdin or stdout: holding the caller's pipe, they would keep
# ctest waiting for output that never ends.
set -euo pipefail
prefix=$1
shift
export WINEPREFIX=$prefix WINEDEBUG=-all
# No prompts to install wine's .NET and browser engine, which the tests need neither of.
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$(dirname "$prefix")"
# One caller at a time makes the prefix and starts the server and wine's own background
# processes; with them running, this takes milliseconds. They must not inherit the lock, or
# the next caller would wait for them to end.
(
  flock 9
  wineserver -p60 </dev/null >/dev/null 2>&1 9>&- || true
  wine cmd /c exit </dev/null >/dev/null 2>&1 9>&-
) 9>"$prefix.lock"
exec wine "$@"
