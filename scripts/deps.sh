#!/usr/bin/env bash
# Installs the Debian packages the suite needs, when any of them is missing.
# Run as root (or with sudo available).
#
#   bash scripts/deps.sh          what building and running the programs need
#   bash scripts/deps.sh --tests  that, and what only the tests use (their
#                                 sanitizers' runtime, GoogleTest, the private
#                                 X server, window managers, the desktop input
#                                 method IBus with a Chinese engine, and PDF
#                                 tools)
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libcairo2-dev libpango1.0-dev libwxgtk3.2-dev libx11-dev
  binutils-mingw-w64-x86-64 unifont fonts-liberation
  clang lld
)
# Without what they recommend: the smoke walks' window managers and input
# method would bring a terminal's fonts and a desktop's tools along, which
# the walks never use.
lean_packages=()
if [ "${1:-}" = "--tests" ]; then
  packages+=(libclang-rt-dev libgtest-dev libgmock-dev googletest xvfb xauth x11-xkb-utils python3 poppler-utils dbus-daemon)
  lean_packages+=(jwm openbox ibus ibus-gtk3 ibus-libpinyin)
fi

missing_of() {
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}
mapfile -t missing < <(missing_of "${packages[@]}")
mapfile -t missing_lean < <(missing_of "${lean_packages[@]}")
[ ${#missing[@]} -eq 0 ] && [ ${#missing_lean[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]} ${missing_lean[*]}"
$sudo apt-get update -qq
[ ${#missing[@]} -eq 0 ] || DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
[ ${#missing_lean[@]} -eq 0 ] ||
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing_lean[@]}"
