#!/usr/bin/env bash
# Builds the program and starts it. Arguments are passed to the program (a design file path).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

cmake --build "$BUILD_DIR" --target VN48ForgeBoard -j "$JOBS"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: the program is built ($BUILD_DIR/bin/VN48ForgeBoard) but cannot be shown." >&2
  echo "Run it on a desktop, or under a virtual display: xvfb-run scripts/run.sh" >&2
  exit 2
fi
exec "$BUILD_DIR/bin/VN48ForgeBoard" "$@"
