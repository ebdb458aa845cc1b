#!/usr/bin/env bash
# Repeated edits on a new 100-pin design window (pin choice, mode toggle, ADC input toggle, PLL
# multiplier, page switch, code view): each edit's own time, its first paint and when the window
# settles, beside a bare Qt window's toggle measured in turn with it.
# Runs on the display Qt finds (offscreen without one). On X11 with the GL integration off for both:
#   QT_XCB_GL_INTEGRATION=none xvfb-run -a bench/interaction.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
run_program interaction "$@"
