#!/usr/bin/env bash
# Installs the Debian packages the project needs: install-deps.sh [run|test]
#   run   building the program and pannorix-gen, and running them (also headless)
#   test  all of that, plus the tests, benchmarks, format check and packaging (default)
# Quick when everything is present: apt is only called for what is missing.
set -euo pipefail

run_packages=(
  g++ cmake make ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-webengine-dev qt6-translations-l10n
  libcurl4-openssl-dev libgumbo-dev libfontconfig-dev
  # The picker reads an X11 screen through shared memory and the server's damage reports
  libxcb1-dev libxcb-shm0-dev libxcb-damage0-dev
  fonts-wqy-microhei
  xvfb xdotool imagemagick dbus
  # The native client plugin for Wayland sessions
  qt6-wayland
)
test_packages=(
  clang-format libgtest-dev libgmock-dev libbenchmark-dev
  xauth xclip x11-utils dbus-x11 at-spi2-core python3 python3-pyatspi trayer
  dpkg-dev file lintian appstream desktop-file-utils
  # The hostile test server's gzip bomb; the fuzz targets (clang with libFuzzer)
  zlib1g-dev clang libclang-rt-14-dev
  # A headless Wayland desktop with the screenshot portal, for the picker's tests
  sway xwayland grim wtype pipewire pipewire-bin xdg-desktop-portal xdg-desktop-portal-wlr xdg-desktop-portal-gtk
  # The Wayland clipboard, read by the tests of the program as a Wayland client
  wl-clipboard
)

case "${1:-test}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "Usage: $0 [run|test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "$0: these Debian packages are missing: ${missing[*]}" >&2
  echo "Install them as root (for example after 'su -'), then run this again:" >&2
  echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
