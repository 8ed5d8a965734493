#!/usr/bin/env bash
# Installs the Debian packages that building and testing need; does nothing when they are present.
# Generic names only (clang, not clang-14), so that the same list serves Debian 12 and 13.
# With --program only what building, running and packaging the program needs (make run, make
# package), so that a player who wants the calculator does not fetch the test suite's browser,
# compilers and screen reader; with --targets also what the core's Windows build and its tests
# under wine need (make test-targets).
set -euo pipefail
packages=(
  # With these two, which a minimal root lacks, debconf sets packages up without warnings in the
  # user's own apt commands too (the .deb's install among them).
  apt-utils
  whiptail
  cmake
  ninja-build
  g++
  pkg-config
  qt6-base-dev
  qt6-base-dev-tools
  libgl-dev
  # fontconfig's start-up runs on a thread of the program's own, before Qt's font database
  libfontconfig-dev
  fonts-liberation2
  # Native Wayland, and Qt's own texts in the user's language
  qt6-wayland
  qt6-translations-l10n
  # make package: cpack finds the program's library packages with dpkg-shlibdeps and file
  dpkg-dev
  file
)
[ "${1:-}" = --program ] || packages+=(
  libxcb1-dev
  libxcb-damage0-dev
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  # The C++ tests read the worked examples from tests/data/worked_examples.json
  nlohmann-json3-dev
  clang
  libclang-rt-dev
  locales
  xvfb
  xauth
  openbox
  xdotool
  # setxkbmap: the keypad tests switch the keyboard layout
  x11-xkb-utils
  # GTK for Python: the desktop tests' clipboard holder
  gir1.2-gtk-3.0
  x11-utils
  # The desktop suite's screens: xrandr lays out the monitors of Xorg's dummy driver, which Xvfb
  # cannot make; a panel's strut is set through python3-xlib.
  x11-xserver-utils
  xserver-xorg-core
  xserver-xorg-video-dummy
  python3-xlib
  # The desktop suite's screenshots: ImageMagick's import takes them, Pillow reads their pixels
  imagemagick
  python3-pil
  time
  dbus-daemon
  at-spi2-core
  python3-pyatspi
  orca
  procps
  desktop-file-utils
  appstream
  qt6ct
  weston
  fonts-dejavu-core
  # The browser page: the core in WebAssembly (whose tests run under node) and the page's tests
  # in a real Chromium driven through Selenium; Pillow, above, cuts the banner's still figure
  # from its GIF
  emscripten
  nodejs
  chromium
  chromium-driver
  python3-selenium
)
# Windows under wine: on Debian 12 170 MB more to download and 1.1 GB more on disk, so only on
# request.
if [ "${1:-}" = --targets ]; then
  packages+=(
    # 64-bit Windows only: the whole mingw-w64 adds 32-bit and win32-thread compilers, 0.8 GB.
    g++-mingw-w64-x86-64-posix
    wine
    wine64
  )
fi

# One query for all: this runs before every build and must stay quick.
installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  grep -qx "$p installed" <<<"$installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=
if [ "$(id -u)" != 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "setup: ${#missing[@]} Debian packages are missing: ${missing[*]}" >&2
    echo "setup: run this as root, or install sudo first" >&2
    exit 1
  fi
  sudo=sudo
fi
echo "setup: missing Debian packages: ${missing[*]}; installing them and what they need"
# Through env: sudo would drop an exported variable. Nothing is asked, so debconf's warning
# that it delays its questions while apt-utils is missing (as on a minimal system) is noise.
apt=($sudo env DEBIAN_FRONTEND=noninteractive DEBCONF_NOWARNINGS=yes apt-get -o DPkg::Lock::Timeout=600)
echo "setup: apt-get update"
"${apt[@]}" update
echo "setup: apt-get install"
# apt says how much it downloads and prints a line per package; with a terminal it also draws
# its progress bar. The lock timeout above waits out an automatic update instead of failing.
"${apt[@]}" install -y --no-install-recommends "${missing[@]}"
echo "setup: done"
