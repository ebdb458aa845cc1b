#!/usr/bin/env bash
# Sourced by the scenario scripts: the same set-up as scripts/test.sh, then builds and runs one
# benchmark program. Use an optimised build folder (the default RelWithDebInfo one is); figures from
# a sanitizer or debug build say nothing.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/setup.sh"

# run_program PROGRAM ARGUMENT...: builds bench_PROGRAM and runs it with the arguments.
run_program() {
  local program="$1"
  shift
  cmake --build "$BUILD_DIR" --target "bench_$program" -j "$JOBS"
  "$BUILD_DIR/bench/bench_$program" "$@"
}

# run_scenario SCENARIO ARGUMENT...: the scenario's own program.
run_scenario() {
  run_program "$@"
}
