#!/usr/bin/env bash
# Installs the calculators that the start-up benchmark compares tarvosk with: xcalc (from
# x11-apps), galculator, SpeedCrunch and KCalc. Each one that cannot be installed is left out,
# and the benchmark runs without it. Only `make bench` calls this; tests never need them.
set -uo pipefail
missing=()
for peer in xcalc:x11-apps galculator:galculator speedcrunch:speedcrunch kcalc:kcalc; do
  [ -x "/usr/bin/${peer%%:*}" ] || missing+=("${peer##*:}")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=; [ "$(id -u)" = 0 ] || sudo=sudo
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq || true
for package in "${missing[@]}"; do
  echo "bench: installing $package"
  $sudo apt-get install -y -qq --no-install-recommends "$package" >/dev/null ||
    echo "bench: $package cannot be installed here; the benchmark leaves it out" >&2
done
exit 0
