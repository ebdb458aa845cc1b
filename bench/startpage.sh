#!/usr/bin/env bash
# Whole program, start to exit: the start page shown (also as a returning user with eight recent
# designs), beside a bare Qt Widgets program showing one window.
# Runs on the display Qt finds (offscreen without one); "xvfb-run -a bench/startpage.sh" for X11.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
run_program windows startpage startrecent "$@"
