#!/usr/bin/env bash
# Installs the calculators that the start-up benchmark compares tarvosk with: xcalc (from
# x11-apps), galculator, SpeedCrunch and KCalc. Each package that cannot be installed is left
# out, and the benchmark runs without it. Only `make bench` calls this; tests never need them.
set -uo pipefail
packages=(x11-apps galculator speedcrunch kcalc)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=; [ "$(id -u)" = 0 ] || sudo=sudo
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq || true
for p in "${missing[@]}"; do
  echo "bench: installing $p"
  $sudo apt-get install -y -qq --no-install-recommends "$p" >/dev/null ||
    echo "bench: $p cannot be installed here; the benchmark leaves it out" >&2
done
exit 0
