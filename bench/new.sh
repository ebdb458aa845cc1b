#!/usr/bin/env bash
# Whole program, start to exit: New for a 48-pin and a 100-pin device until the configuration window
# is shown, beside a bare Qt Widgets program showing a second window.
# Runs on the display Qt finds (offscreen without one); "xvfb-run -a bench/new.sh" for X11.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
run_program windows new48 new100 "$@"
