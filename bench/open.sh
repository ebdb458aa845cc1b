#!/usr/bin/env bash
# Whole program, start to exit: a saved 100-pin design named on the command line until its window
# is shown, beside a bare Qt Widgets program showing a second window.
# Runs on the display Qt finds (offscreen without one); "xvfb-run -a bench/open.sh" for X11.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
run_program windows open "$@"
