#!/usr/bin/env bash
# Round trip of the Debian package on this machine, as a user would do it: build the
# .deb, install it with apt (which pulls its declared dependencies), start the
# installed program from its menu entry under a virtual X server and wait for its
# window, then remove the package and check that none of its files is left.
# Run as root on a machine you can spare: it installs and removes a package.
# BUILD picks the build directory (default build-package).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD:-build-package}
app_id=io.github.tarvosk.quennith
desktop_file=/usr/share/applications/$app_id.desktop
expected_files=(
  /usr/bin/tarvosk
  "$desktop_file"
  /usr/share/metainfo/$app_id.metainfo.xml
  /usr/share/icons/hicolor/48x48/apps/$app_id.png
)

say() { echo "try-package: $*"; }
fail() { echo "try-package: FAILED: $*" >&2; exit 1; }

[ "$(id -u)" = 0 ] || fail "run as root: it installs and removes the package"
if [[ "$(dpkg-query -W -f='${Status}' tarvosk 2>/dev/null || true)" == *"ok installed" ]]; then
  fail "tarvosk is already installed; remove it first so the round trip starts clean"
fi

tools/setup.sh
export DEBIAN_FRONTEND=noninteractive DEBCONF_NOWARNINGS=yes

# Under sudo, build as the user who called it, so that the build tree stays theirs.
as_builder=()
if [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  as_builder=(runuser -u "$SUDO_USER" --)
fi
say "building the package in $build"
"${as_builder[@]}" cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
"${as_builder[@]}" cmake --build "$build" --target tarvosk
title=$(tools/window-title.sh "$build")
rm -f "$build"/tarvosk_*.deb
"${as_builder[@]}" cpack -G DEB --config "$build/CPackConfig.cmake" -B "$build" >/dev/null
debs=("$build"/tarvosk_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb in $build, found: ${debs[*]}"
deb=$(realpath "${debs[0]}")
say "built $deb"
dpkg-deb --field "$deb" Package Version Depends

say "installing with apt-get"
# Whatever fails from here on, leave the machine as it was.
trap 'apt-get remove -y tarvosk >/dev/null 2>&1 || true' EXIT
# Root fetches the .deb itself: apt's own download user may not see into the build tree (under
# /root, say), and apt would print a note that ends in "Permission denied".
apt-get install -y -o APT::Sandbox::User=root "$deb"
for f in "${expected_files[@]}"; do
  [ -e "$f" ] || fail "$f is missing after install"
done
package_files=()
while IFS= read -r f; do
  [ -d "$f" ] || package_files+=("$f")
done < <(dpkg-query -L tarvosk)
[ "$(dpkg-query -S /usr/bin/tarvosk | cut -d: -f1)" = tarvosk ] || fail "/usr/bin/tarvosk is not from the package"
# fc-match falls back to another family when the asked one is missing.
[ "$(fc-match -f '%{family[0]}' 'Liberation Sans')" = "Liberation Sans" ] ||
  fail "the Liberation Sans font is not installed"

# Runs inside xvfb-run: starts what the menu entry starts, with an environment as
# bare as a desktop session's (in particular no QT_QPA_PLATFORM=offscreen), waits
# for the main window and checks that its class matches the entry.
check_window() {
  set -u
  env -i PATH=/usr/bin:/bin HOME="$HOME" DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" \
    $EXEC_LINE >"$LOG" 2>&1 &
  local pid=$! status=0 window class
  if window=$(timeout 30 xdotool search --sync --name "$TITLE_PATTERN" | head -n 1) && [ -n "$window" ]; then
    echo "try-package: window $window:$(xwininfo -id "$window" | grep -E "Width|Height" | tr -s " " | tr "\n" " ")"
    class=$(xprop -id "$window" WM_CLASS)
    echo "try-package: $class"
    if ! grep -q "\"$WM_CLASS\"" <<<"$class"; then
      echo "try-package: the window class does not match StartupWMClass=$WM_CLASS" >&2
      status=1
    fi
  else
    echo "try-package: no window titled \"$TITLE\" within 30 s" >&2
    xwininfo -root -tree >&2 || true
    status=1
  fi
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "try-package: the program is no longer running" >&2
    status=1
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  return $status
}

EXEC_LINE=$(sed -n 's/^Exec=//p' "$desktop_file")
WM_CLASS=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
[ -n "$EXEC_LINE" ] || fail "no Exec line in $desktop_file"
[ -n "$WM_CLASS" ] || fail "no StartupWMClass line in $desktop_file"
TITLE=$title
TITLE_PATTERN="^$(sed 's/[][\.^$*+?(){}|]/\\&/g' <<<"$title")\$"
LOG=$(mktemp)
# Passed by environment; the function itself goes as text, since xvfb-run's
# /bin/sh drops exported bash functions.
export EXEC_LINE WM_CLASS TITLE TITLE_PATTERN LOG
say "starting '$EXEC_LINE' under xvfb-run"
if ! xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$(declare -f check_window); check_window"; then
  cat "$LOG" >&2
  fail "the installed program did not open its window"
fi
rm -f "$LOG"

say "removing with apt-get"
trap - EXIT
apt-get remove -y tarvosk
for f in "${package_files[@]}"; do
  [ ! -e "$f" ] || fail "$f is still there after removal"
done
say "OK: built, installed, opened \"$title\", removed"
