#!/usr/bin/env bash
# Start-up time and peak memory of tarvosk against the floor program (an application with one
# empty window of the same size) and against the floor with one line edit, then the
# calculation benchmarks.
#
#   bench/run.sh BUILD_DIR
#
# One Xvfb without a window manager serves every run, so a window is mapped the moment its
# program asks. The three programs run in rounds, each round in a rotated order. Each run is
# timed from outside by tarvosk-mapwatch (start of the process to MapNotify on the root
# window); GNU time gives its peak resident memory. After the map the program gets
# SETTLE_MS to paint its first frame, then SIGTERM. ROUNDS and SETTLE_MS may be set in the
# environment.
set -euo pipefail

build=${1:?usage: bench/run.sh BUILD_DIR}
rounds=${ROUNDS:-30}
settle_ms=${SETTLE_MS:-300}
timeout_ms=10000

names=(floor floor-entry tarvosk)
programs=("$build/tarvosk-floor" "$build/tarvosk-floor-entry" "$build/tarvosk")
watch=$build/bench/tarvosk-mapwatch
calculation=$build/bench/tarvosk-bench
for program in "${programs[@]}" "$watch" "$calculation"; do
  [ -x "$program" ] || { echo "bench: $program is not built" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "bench: GNU time (/usr/bin/time) is missing" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# -displayfd picks a free display and names it once the server accepts clients. Without
# -noreset the server resets whenever its last client leaves, and the next run would pay
# the reset (about 30 ms here) inside its measured start.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
  2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "bench: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
display=:$(head -n1 "$work/display")

mkdir -m 700 "$work/runtime"
# Every program sees the same small environment, whatever the caller's session holds.
run_env=(env -i "DISPLAY=$display" "HOME=$HOME" "PATH=/usr/bin:/bin" "LANG=C.UTF-8"
         "XDG_RUNTIME_DIR=$work/runtime" "QT_QPA_PLATFORM=xcb")

# Prints "milliseconds-to-map peak-KiB" for one run of the program.
run_once() {
  local program=$1 ms kib
  if ! ms=$("${run_env[@]}" "$watch" "$settle_ms" "$timeout_ms" \
              /usr/bin/time -f %M -o "$work/memory" "$program" 2>>"$work/programs.log"); then
    echo "bench: run of $program failed:" >&2
    tail -n 20 "$work/programs.log" >&2
    exit 1
  fi
  # GNU time puts a line about the terminating signal before the figure.
  kib=$(tail -n1 "$work/memory")
  echo "$ms $kib"
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The first start of each fills the file and font caches for the measured ones.
for program in "${programs[@]}"; do
  run_once "$program" >/dev/null
done

# One row per round; columns 2k and 2k+1 hold milliseconds and KiB of names[k-1].
results=$build/bench-startup.tsv
{
  printf 'round'
  for name in "${names[@]}"; do
    printf '\t%s_ms\t%s_kib' "$name" "$name"
  done
  printf '\n'
} >"$results"
count=${#programs[@]}
echo "bench: $rounds rounds of starts on Xvfb $display (no window manager), settle ${settle_ms} ms"
for round in $(seq "$rounds"); do
  measured=()
  for step in $(seq 0 $((count - 1))); do
    index=$(((round + step) % count))
    measured[index]=$(run_once "${programs[index]}")
  done
  row=$round
  for index in $(seq 0 $((count - 1))); do
    read -r ms kib <<<"${measured[index]}"
    row+=$'\t'"$ms"$'\t'"$kib"
  done
  echo "$row" >>"$results"
done

# Column numbers of a program's milliseconds and KiB.
ms_column() { echo $((2 * $1 + 2)); }
kib_column() { echo $((2 * $1 + 3)); }
rows() { tail -n +2 "$results"; }
median_ms() { rows | cut -f"$(ms_column "$1")" | median; }
median_mib() { rows | cut -f"$(kib_column "$1")" | median | awk '{ print $1 / 1024 }'; }
# Median over rounds of the time ratio and of the memory difference of two programs.
ratio() {
  rows | awk -F'\t' -v a="$(ms_column "$1")" -v b="$(ms_column "$2")" '{ print $a / $b }' | median
}
extra_mib() {
  rows | awk -F'\t' -v a="$(kib_column "$1")" -v b="$(kib_column "$2")" '{ print ($a - $b) / 1024 }' |
    median
}
verdict() { awk -v value="$1" -v limit="$2" 'BEGIN { print (value <= limit) ? "meets" : "misses" }'; }

floor=0 entry=1 ours=2
echo
echo "Start to window mapped, median of $rounds runs each:"
for index in $(seq 0 $((count - 1))); do
  printf '  %-12s %8.1f ms %8.1f MiB peak\n' "${names[index]}" "$(median_ms "$index")" \
    "$(median_mib "$index")"
done
echo "Medians of the per-round ratios and differences:"
time_ratio=$(ratio $ours $floor)
memory_extra=$(extra_mib $ours $floor)
printf '  tarvosk / floor        %.3f  (%s the goal of at most 1.10)\n' "$time_ratio" \
  "$(verdict "$time_ratio" 1.10)"
printf '  tarvosk - floor        %.2f MiB  (%s the goal of at most 4 MiB)\n' "$memory_extra" \
  "$(verdict "$memory_extra" 4)"
printf '  floor-entry / floor    %.3f, %+.2f MiB  (the cost of laying out text at all)\n' \
  "$(ratio $entry $floor)" "$(extra_mib $entry $floor)"
printf '  tarvosk / floor-entry  %.3f, %+.2f MiB\n' "$(ratio $ours $entry)" \
  "$(extra_mib $ours $entry)"
echo "Every run: $results"

echo
echo "Calculation benchmarks, medians of five repetitions:"
# Kept on one CPU: moving between CPUs, some busy with other work, swings the figures by half.
taskset -c "$(($(nproc) - 1))" "$calculation" --benchmark_min_time=0.1 --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true | grep -v -e '_mean ' -e '_stddev ' -e '_cv '

