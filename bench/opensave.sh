#!/usr/bin/env bash
# Whole program, start to exit: the same open, then the design saved again, beside a bare Qt Widgets
# program showing a second window and copying the file's bytes.
# Runs on the display Qt finds (offscreen without one); "xvfb-run -a bench/opensave.sh" for X11.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
run_program windows opensave "$@"
