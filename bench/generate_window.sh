#!/usr/bin/env bash
# "Generate code" pressed in a configuration window on the big design, regenerating its existing
# project on the test firmware pack: one setting changed beside `cp -r` of the project, nothing
# changed beside reading it once, and 1, 4 and 16 MB of user code in main.c; then the same two presses
# on the big design of VN48C652VGT7 and of one device of each other family whose clock check works the
# tree out again (--runs N pairs each, --toolchain NAME for another project kind than the design's own,
# --device NAME for one device's presses alone).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
run_scenario generate_window "$@"
