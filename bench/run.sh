#!/usr/bin/env bash
# Start-up time and peak memory of tarvosk against two floor programs (an application with one
# empty window of the same size, and the same with one line edit) and against the calculators
# a player might pick instead, whichever of them are installed (bench/peers.sh installs them);
# then the calculation benchmarks.
#
#   bench/run.sh BUILD_DIR
#
# One Xvfb without a window manager serves every run. The programs run in rounds, each round in
# a rotated order. Each run is timed from outside by tarvosk-mapwatch: start of the process to
# MapNotify on the root window, and to the first drawing into the mapped window; GNU time gives
# its peak resident memory. After the first frame the program gets SETTLE_MS, then SIGTERM.
# ROUNDS and SETTLE_MS may be set in the environment, and BASELINE to another tarvosk to run
# beside this one. The rounds run twice: without a D-Bus session bus, then with one of their own,
# as every desktop has (Qt then asks it for the accessibility bus at start); SESSION_BUS=without
# or SESSION_BUS=with runs one of them only. CPUS (a taskset list such as 13,14) keeps the whole
# benchmark, Xvfb included, on those CPUs.
set -euo pipefail

if [ -n "${CPUS:-}" ] && [ -z "${BENCH_PINNED:-}" ]; then
  BENCH_PINNED=1 exec taskset -c "$CPUS" "$0" "$@"
fi

build=${1:?usage: bench/run.sh BUILD_DIR}
rounds=${ROUNDS:-30}
settle_ms=${SETTLE_MS:-300}
timeout_ms=10000
case ${SESSION_BUS:=both} in
  both) buses=(without with) ;;
  with | without) buses=("$SESSION_BUS") ;;
  *) echo "bench: SESSION_BUS is both, with or without, not $SESSION_BUS" >&2; exit 1 ;;
esac

names=(floor floor-entry tarvosk)
programs=("$build/tarvosk-floor" "$build/tarvosk-floor-entry" "$build/tarvosk")
watch=$build/bench/tarvosk-mapwatch
calculation=$build/bench/tarvosk-bench
for program in "${programs[@]}" "$watch" "$calculation"; do
  [ -x "$program" ] || { echo "bench: $program is not built" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "bench: GNU time (/usr/bin/time) is missing" >&2; exit 1; }
if [[ " ${buses[*]} " == *" with "* ]] && ! command -v dbus-daemon >/dev/null; then
  echo "bench: dbus-daemon is missing (package dbus), needed for the rounds with a session bus" >&2
  exit 1
fi
# Another build of tarvosk, such as one from before a change, runs beside it when named.
if [ -n "${BASELINE:-}" ]; then
  [ -x "$BASELINE" ] || { echo "bench: BASELINE $BASELINE is not a program" >&2; exit 1; }
  names+=(baseline)
  programs+=("$BASELINE")
fi
for peer in xcalc galculator speedcrunch kcalc; do
  if [ -x "/usr/bin/$peer" ]; then
    names+=("$peer")
    programs+=("/usr/bin/$peer")
  else
    echo "bench: $peer is not installed (bench/peers.sh installs it); left out"
  fi
done

work=$(mktemp -d)
xvfb_pid=
bus_pid=
cleanup() {
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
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

mkdir -m 700 "$work/runtime" "$work/home"
# Every program sees the same small environment, whatever the caller's session holds, and a
# home of its own, so that the peers' first-start settings stay out of the caller's.
plain_env=(env -i "DISPLAY=$display" "HOME=$work/home" "PATH=/usr/bin:/bin" "LANG=C.UTF-8"
           "XDG_RUNTIME_DIR=$work/runtime" "QT_QPA_PLATFORM=xcb")
run_env=("${plain_env[@]}")

# A session bus of the benchmark's own, in the programs' environment; services it starts on
# request (the accessibility bus) stay up across the rounds, as in a desktop session.
start_session_bus() {
  local address
  address=$("${plain_env[@]}" dbus-daemon --session --fork --nopidfile --print-address=1 \
              --print-pid=3 3>"$work/bus-pid")
  bus_pid=$(head -n1 "$work/bus-pid")
  run_env=("${plain_env[@]}" "DBUS_SESSION_BUS_ADDRESS=$address")
}
stop_session_bus() {
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
  bus_pid=
  run_env=("${plain_env[@]}")
}

# Prints "milliseconds-to-map milliseconds-to-first-frame peak-KiB" for one run of the program.
run_once() {
  local program=$1 times kib
  if ! times=$("${run_env[@]}" "$watch" "$settle_ms" "$timeout_ms" \
                 /usr/bin/time -f %M -o "$work/memory" "$program" 2>>"$work/programs.log"); then
    echo "bench: run of $program failed:" >&2
    tail -n 20 "$work/programs.log" >&2
    exit 1
  fi
  # GNU time puts a line about the terminating signal before the figure.
  kib=$(tail -n1 "$work/memory")
  echo "$times $kib"
}

map_column() { echo $((3 * $1 + 2)); }
frame_column() { echo $((3 * $1 + 3)); }
kib_column() { echo $((3 * $1 + 4)); }
column() { tail -n +2 "$results" | cut -f"$1"; }
# Median, first and third quartile of a column of numbers, linearly interpolated.
quartiles() {
  sort -g | awk '{ v[NR] = $1 }
    function q(p,  h, i) { h = (NR - 1) * p + 1; i = int(h); return v[i] + (h - i) * (v[i + 1] - v[i]) }
    END { v[NR + 1] = v[NR]; printf "%.1f %.1f %.1f\n", q(0.5), q(0.25), q(0.75) }'
}
median() {
  sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# Per round, column a over column b, or column a minus column b in MiB; then the median.
ratio() {
  tail -n +2 "$results" | awk -F'\t' -v a="$1" -v b="$2" '{ printf "%.6f\n", $a / $b }' | median
}
extra_mib() {
  tail -n +2 "$results" | awk -F'\t' -v a="$1" -v b="$2" '{ printf "%.6f\n", ($a - $b) / 1024 }' |
    median
}
verdict() { awk -v value="$1" -v limit="$2" 'BEGIN { print (value <= limit) ? "meets" : "misses" }'; }

# Warms up, then runs the rounds into $results; $1 says which environment.
measure_series() {
  # The first start of each fills the file and font caches and writes the peers' settings.
  for program in "${programs[@]}"; do
    run_once "$program" >/dev/null
  done

  # One row per round; columns 3k+2, 3k+3 and 3k+4 hold map ms, frame ms and KiB of names[k].
  {
    printf 'round'
    for name in "${names[@]}"; do
      printf '\t%s_map_ms\t%s_frame_ms\t%s_kib' "$name" "$name" "$name"
    done
    printf '\n'
  } >"$results"
  count=${#programs[@]}
  echo "bench: $rounds rounds of $count programs on Xvfb $display (no window manager), $1," \
    "settle ${settle_ms} ms, CPUs $(taskset -cp $$ | sed 's/.*: //'), load average $(cut -d' ' -f1-3 /proc/loadavg)"
  for round in $(seq "$rounds"); do
    measured=()
    for step in $(seq 0 $((count - 1))); do
      index=$(((round + step) % count))
      measured[index]=$(run_once "${programs[index]}")
    done
    row=$round
    for index in $(seq 0 $((count - 1))); do
      read -r map frame kib <<<"${measured[index]}"
      row+=$'\t'"$map"$'\t'"$frame"$'\t'"$kib"
    done
    echo "$row" >>"$results"
  done
}

report_series() {
  echo "load average after the rounds: $(cut -d' ' -f1-3 /proc/loadavg)"
  echo
  echo "Medians of $rounds runs each (first and third quartile in brackets):"
  printf '  %-12s %22s %24s %10s\n' program "to map, ms" "to first frame, ms" "peak MiB"
  for index in $(seq 0 $((count - 1))); do
    read -r map map_low map_high < <(column "$(map_column "$index")" | quartiles)
    read -r frame frame_low frame_high < <(column "$(frame_column "$index")" | quartiles)
    mib=$(column "$(kib_column "$index")" | median | awk '{ printf "%.1f", $1 / 1024 }')
    printf '  %-12s %7s (%5s-%5s) %9s (%5s-%5s) %10s\n' "${names[index]}" "$map" "$map_low" \
      "$map_high" "$frame" "$frame_low" "$frame_high" "$mib"
  done

  floor=0 entry=1 ours=2
  echo "Medians of the per-round ratios and differences, first frame and peak memory:"
  frame_ratio=$(ratio "$(frame_column $ours)" "$(frame_column $entry)")
  memory_extra=$(extra_mib "$(kib_column $ours)" "$(kib_column $entry)")
  printf '  tarvosk / floor-entry  %.3f  (%s the goal of at most 1.02)\n' "$frame_ratio" \
    "$(verdict "$frame_ratio" 1.02)"
  printf '  tarvosk - floor-entry  %+.2f MiB  (%s the goal of at most +2.5 MiB)\n' \
    "$memory_extra" "$(verdict "$memory_extra" 2.5)"
  printf '  tarvosk / floor        %.3f, %+.2f MiB\n' \
    "$(ratio "$(frame_column $ours)" "$(frame_column $floor)")" \
    "$(extra_mib "$(kib_column $ours)" "$(kib_column $floor)")"
  printf '  to map: tarvosk / floor-entry %.3f, tarvosk / floor %.3f\n' \
    "$(ratio "$(map_column $ours)" "$(map_column $entry)")" \
    "$(ratio "$(map_column $ours)" "$(map_column $floor)")"
  printf '  floor-entry / floor    %.3f, %+.2f MiB  (the cost of laying out text at all)\n' \
    "$(ratio "$(frame_column $entry)" "$(frame_column $floor)")" \
    "$(extra_mib "$(kib_column $entry)" "$(kib_column $floor)")"
  if [ -n "${BASELINE:-}" ]; then
    printf '  baseline / floor-entry %.3f, %+.2f MiB; tarvosk / baseline %.3f, %+.2f MiB\n' \
      "$(ratio "$(frame_column 3)" "$(frame_column $entry)")" \
      "$(extra_mib "$(kib_column 3)" "$(kib_column $entry)")" \
      "$(ratio "$(frame_column $ours)" "$(frame_column 3)")" \
      "$(extra_mib "$(kib_column $ours)" "$(kib_column 3)")"
  fi
  for index in $(seq 3 $((count - 1))); do
    ahead=$(ratio "$(frame_column "$index")" "$(frame_column $ours)")
    printf '  %-12s / tarvosk %.2f, %+.2f MiB  (tarvosk %s)\n' "${names[index]}" "$ahead" \
      "$(extra_mib "$(kib_column "$index")" "$(kib_column $ours)")" \
      "$(awk -v r="$ahead" 'BEGIN { print (r > 1) ? "ahead" : "behind" }')"
  done
  echo "Every run: $results"
}

for bus in "${buses[@]}"; do
  if [ "$bus" = with ]; then
    start_session_bus
    results=$build/bench-startup-bus.tsv
    measure_series "with a session bus"
  else
    results=$build/bench-startup.tsv
    measure_series "no session bus"
  fi
  report_series
  stop_session_bus
  echo
done
echo "Calculation benchmarks, medians of five repetitions:"
# Kept on one CPU, the last this script may use: moving between CPUs, some busy with other work,
# swings the figures by half.
calculation_cpu=$(taskset -cp $$ | sed 's/.*: //' | tr ',' '\n' | tail -n1 | sed 's/.*-//')
taskset -c "$calculation_cpu" "$calculation" --benchmark_min_time=0.1 --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true | grep -v -e '_mean ' -e '_stddev ' -e '_cv '
