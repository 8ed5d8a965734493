#!/usr/bin/env bash
# The newcomer's check before a stop: a minimal root of a Debian release, made with debootstrap from
# this machine's own mirrors, and in it README's commands exactly as a newcomer types them in a root
# shell (apt-get update, apt-get install git make, git clone, make test, make test-targets), on the
# committed HEAD of this checkout. Prints the outcome and how long each step took.
#
#   sudo tools/fresh-root.sh [--cache DIR] [--cpus LIST] [--keep] [--then COMMANDS] RELEASE
#
# --cache  where the debootstrapped base, the roots and the logs go (default /var/tmp/tarvosk-fresh-root);
#          the base is made once per release and copied for each run
# --cpus   runs everything in the root on these CPUs only (taskset's list, "0,1" for two cores)
# --keep   leaves the root in place afterwards (unmounted), to look into or to run more in it
# --then   more commands for the root's shell once make test has passed, in the checkout (make bench)
set -euo pipefail

cache=/var/tmp/tarvosk-fresh-root
cpus=
keep=
then_commands=
while [ $# -gt 1 ]; do
  case $1 in
    --cache) cache=$2; shift 2 ;;
    --cpus) cpus=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    --then) then_commands=$2; shift 2 ;;
    *) break ;;
  esac
done
[ $# -eq 1 ] && [[ $1 != -* ]] || { sed -n '7,14s/^# \{0,1\}//p' "$0" >&2; exit 2; }
release=$1

say() { echo "fresh-root: $*"; }
fail() { echo "fresh-root: FAILED: $*" >&2; exit 1; }

[ "$(id -u)" = 0 ] || fail "run as root: debootstrap, chroot and mount need it"
command -v debootstrap >/dev/null || fail "debootstrap is missing (apt-get install debootstrap)"
tree=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
commit=$(git -C "$tree" rev-parse HEAD)
[ -z "$(git -C "$tree" status --porcelain --untracked-files=no)" ] ||
  say "note: the checkout has uncommitted changes; the root gets the committed HEAD only"

# The machine's own Debian mirrors: the main archive and the security archive, from its apt sources
# (deb822 .sources files and one-line .list files).
mirror_of() { # $1: "main" or "security"
  local files=(/etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list)
  { cat "${files[@]}" 2>/dev/null || true; } | awk -v want="$1" '
    function pick(uri, suites) {
      if (uri == "" || found) return
      security = suites ~ /-security/
      if ((want == "security") == security) { print uri; found = 1 }
    }
    /^deb / { uri = $2; if (uri ~ /^\[/) { uri = $3; suite = $4 } else suite = $3; pick(uri, suite); next }
    /^URIs:/ { uris = $2 } /^Suites:/ { suites = $0 } /^Types:/ { types = $0 }
    /^[[:space:]]*$/ { if (types ~ /deb( |$)/) pick(uris, suites); uris = suites = types = "" }
    END { if (types ~ /deb( |$)/) pick(uris, suites) }'
}
mirror=$(mirror_of main)
security=$(mirror_of security)
[ -n "$mirror" ] || fail "no Debian mirror in this machine's apt sources"
case $mirror in http://* | https://*) ;; *) fail "the mirror $mirror is not one debootstrap can fetch from" ;; esac

mkdir -p "$cache/logs"
base=$cache/$release.base
stamp=$(date -u +%Y%m%dT%H%M%SZ)
log=$cache/logs/$release-$stamp.log
root=
times=()
started=$(date +%s)

# Every mount under the root, deepest first; processes still running in it (a desktop test's
# servers after an interruption) are ended first, or the mounts would stay busy.
cleanup() {
  local status=$? pid
  [ -n "$root" ] || return 0
  for pid in $(ls /proc | grep -E '^[0-9]+$'); do
    [ "$(readlink "/proc/$pid/root" 2>/dev/null)" = "$root" ] && kill -KILL "$pid" 2>/dev/null || true
  done
  sleep 0.5
  awk -v root="$root" '$2 == root || index($2, root "/") == 1 { print $2 }' /proc/self/mounts | sort -r |
    while read -r point; do umount "$point" 2>/dev/null || umount -l "$point" || true; done
  if [ -z "$keep" ]; then
    rm -rf --one-file-system "$root"
  else
    say "the root stays in $root"
  fi
  exit $status
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

quietly() { "$@" >>"$log" 2>&1; }
elapsed() { local seconds=$(($(date +%s) - $1)); printf '%dm%02ds' $((seconds / 60)) $((seconds % 60)); }
step() { # $1: what; the rest: the command
  local what=$1 begun status=0
  shift
  begun=$(date +%s)
  say "$what"
  "$@" || status=$?
  times+=("$(printf '%-34s %s' "$what" "$(elapsed "$begun")")")
  return $status
}

if [ ! -e "$base/.complete" ]; then
  rm -rf --one-file-system "$base"
  # minbase: apt and what it needs, nothing more; a newcomer's installation has more, never less.
  step "debootstrap $release (kept for next time)" quietly debootstrap --variant=minbase "$release" "$base" "$mirror" ||
    fail "debootstrap failed; see $log"
  touch "$base/.complete"
fi

root=$cache/root-$release-$stamp
cp -a "$base" "$root"
rm -f "$root/.complete"
# The release's own updates and security suites, as an installation from the same mirrors has them.
{
  echo "deb $mirror $release main"
  echo "deb $mirror $release-updates main"
  [ -z "$security" ] || echo "deb $security $release-security main"
} >"$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"

# The checkout as a repository to clone from, holding only its committed HEAD.
git init -q --bare "$root/srv/tarvosk.git"
git -C "$tree" push -q "$root/srv/tarvosk.git" "$commit:refs/heads/main"
git -C "$root/srv/tarvosk.git" symbolic-ref HEAD refs/heads/main

mount -t proc proc "$root/proc"
# /dev and its shared memory are the machine's: locks taken there (the test suite's Orca turn) hold
# between the root and the machine, whose processes the root sees too.
mount --bind /dev "$root/dev"
mount -t devpts -o newinstance,ptmxmode=0666,gid=5,mode=0620 devpts "$root/dev/pts"
mount --bind /dev/shm "$root/dev/shm"

pin=()
[ -z "$cpus" ] || pin=(taskset -c "$cpus")
in_root() { # a login shell of root's in the root, as a newcomer's root shell is
  # In the background: a signal to this script then ends the wait at once, and the clean-up ends
  # what runs in the root.
  {
    "${pin[@]}" chroot "$root" /usr/bin/env -i TERM=dumb HOME=/root /bin/bash -l -c "$1" 2>&1 |
      while IFS= read -r line; do printf '%(%T)T %s\n' -1 "$line"; done >>"$log"
    exit "${PIPESTATUS[0]}"
  } &
  wait $!
}

say "$release from $mirror${security:+ and $security}, checkout $commit${cpus:+, CPUs $cpus}"
say "log: $log"
outcome=PASSED
step "apt-get update; install git make" in_root "apt-get update && apt-get install -y git make" || outcome="FAILED (git and make)"
if [ "$outcome" = PASSED ]; then
  step "git clone" in_root "cd /root && git clone /srv/tarvosk.git tarvosk" || outcome="FAILED (git clone)"
fi
if [ "$outcome" = PASSED ]; then
  say "make test on $("${pin[@]}" chroot "$root" nproc) CPUs"
  step "make test" in_root "cd /root/tarvosk && make test" || outcome="FAILED (make test)"
fi
if [ "$outcome" = PASSED ]; then
  step "make test-targets" in_root "cd /root/tarvosk && make test-targets" || outcome="FAILED (make test-targets)"
fi
if [ "$outcome" = PASSED ] && [ -n "$then_commands" ]; then
  step "$then_commands" in_root "cd /root/tarvosk && $then_commands" || outcome="FAILED ($then_commands)"
fi

echo
say "what CTest reported:"
grep -E "tests passed|tests failed|\(Failed\)|\(Timeout\)|\*\*\*Skipped|Not Run|Test *#.*(Failed|Timeout)" "$log" |
  sed 's/^/    /' || true
say "times:"
printf '    %s\n' "${times[@]}" "$(printf '%-34s %s' total "$(elapsed "$started")")"
say "$release: $outcome (log $log)"
[ "$outcome" = PASSED ]
