#!/usr/bin/env bash
# Makes docs/screenshot.png: the main window with a worked example and the distance panel open.
# Usage: tools/take-screenshot.sh [BUILD_DIR] [OUT.png]   (needs xvfb, openbox, xdotool, imagemagick)
set -euo pipefail
build=${1:-build}
out=${2:-docs/screenshot.png}
case "$out" in /*) ;; *) out=$PWD/$out;; esac
export TARVOSK=$PWD/$build/tarvosk OUT=$out TITLE=$("$(dirname "$0")/window-title.sh" "$build")
exec xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  openbox --sm-disable >/dev/null 2>&1 & wm=$!
  sleep 0.5
  "$TARVOSK" & app=$!
  win=$(xdotool search --sync --name "$TITLE" | head -n 1)
  sleep 0.5
  at() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.1; }
  enter() { at "$1" "$2"; xdotool key ctrl+a; xdotool type --delay 10 "$3"; }
  enter 200 12 3; enter 200 36 1; enter 200 84 1200; enter 200 108 800; enter 200 132 2
  at 200 66; xdotool key Down Down Down Down Down      # AI tiles: 4
  at 212 184; at 268 64                                # "No", "Normal"
  at 296 157; sleep 0.3                                # Find Ratio
  enter 130 415 3; enter 130 439 4; enter 120 518 19; enter 120 542 2
  at 50 215; sleep 0.2                                 # Calculate
  at 200 336                                          # one more turn
  sleep 0.5
  import -window "$win" -frame "$OUT"
  kill $app $wm 2>/dev/null; wait $app 2>/dev/null || true'
