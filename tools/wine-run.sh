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
mkdir -p "$prefix"
# One caller at a time: the one that finds no server running starts it, and then, making the
# prefix the first time, wine's own background processes. The others find the server (wineserver
# then fails) and go on at once. None of these may inherit the lock, or the next caller would
# wait for them to end.
(
  flock 9
  if wineserver -p60 </dev/null >/dev/null 2>&1 9>&-; then
    wine cmd /c exit </dev/null >/dev/null 2>&1 9>&-
  fi
) 9>"$prefix.lock"
exec wine "$@"
