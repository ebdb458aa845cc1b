#!/usr/bin/env bash
# Builds the program and starts it. Arguments are passed to the program (a design file path).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

cmake --build "$BUILD_DIR" --target VN48ForgeBoard -j "$JOBS"

# Prints why the program could not show its window here; nothing when it can.
missing_display() {
  local platform="${QT_QPA_PLATFORM:-}"
  case "$platform" in
    offscreen*|minimal*|vnc*|eglfs*|linuxfb*)
      return 0 ;; # these platforms need no window system
    wayland*)
      [ -n "${WAYLAND_DISPLAY:-}" ] || echo "QT_QPA_PLATFORM is $platform but WAYLAND_DISPLAY is not set."
      return 0 ;;
  esac
  # Every other case goes through X11 (xcb), also on a Wayland desktop (XWayland).
  [ -n "${DISPLAY:-}" ] || echo "No display: DISPLAY is not set."
}

problem="$(missing_display)"
if [ -n "$problem" ]; then
  echo "$problem" >&2
  echo "The program is built ($BUILD_DIR/bin/VN48ForgeBoard) but cannot show its window here." >&2
  echo "Run it on a desktop, or under a virtual display: xvfb-run scripts/run.sh" >&2
  exit 2
fi
exec "$BUILD_DIR/bin/VN48ForgeBoard" "$@"
