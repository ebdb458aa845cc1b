#!/usr/bin/env bash
# Installs what the build needs (Debian packages) and configures the build folder.
# Sourced by run.sh and test.sh; BUILD_DIR may be set by the caller.
set -euo pipefail

ROOT_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT_DIR/build}"

PACKAGES=(
  cmake ninja-build g++ gcc pkg-config python3
  qtbase5-dev qttools5-dev qttools5-dev-tools
  libqscintilla2-qt5-dev libzip-dev libxlsxwriter-dev openssl
  fonts-dejavu-core fonts-wqy-microhei fonts-liberation poppler-utils
  make gcc-arm-none-eabi libnewlib-arm-none-eabi binutils-arm-none-eabi
  # lwIP's option headers: generated lwipopts.h is compile-checked against them.
  liblwip-dev
  # Opening folders, files and web pages from the program.
  xdg-utils
  # A virtual display for "xvfb-run scripts/run.sh", and the README's screenshot recipe.
  xvfb xauth x11-apps netpbm
)
PACKAGES+=("${EXTRA_PACKAGES[@]:-}")
# Only speeds up rebuilds: installed when we may, never a reason to stop.
OPTIONAL_PACKAGES=(ccache)

not_installed() {
  local p
  for p in "$@"; do
    [ -n "$p" ] || continue
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}
mapfile -t missing < <(not_installed "${PACKAGES[@]}")
mapfile -t missing_optional < <(not_installed "${OPTIONAL_PACKAGES[@]}")

if [ "$(id -u)" = "0" ]; then
  missing+=("${missing_optional[@]}")
fi
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" = "0" ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
  else
    # Without root nothing is installed behind the user's back: say what to run, and stop.
    # The command is given as root runs it; "su -c" works where sudo is not set up.
    echo "Missing Debian packages. As root, install them with:" >&2
    echo "  apt-get install -y --no-install-recommends ${missing[*]}" >&2
    echo "(for example: su -c 'apt-get install -y --no-install-recommends ${missing[*]}')" >&2
    exit 1
  fi
fi

generator=()
if command -v ninja >/dev/null 2>&1; then
  generator=(-G Ninja)
fi
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S "$ROOT_DIR" -B "$BUILD_DIR" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
JOBS="${JOBS:-$(nproc)}"
# Debug info holds absolute paths: without these, two clones of the repository never share a cached object.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ROOT_DIR}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
