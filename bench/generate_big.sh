#!/usr/bin/env bash
# The big design (VN48C539VGT7, every page, FreeRTOS, USB CDC, lwIP) generated headless beside `cp -r`
# of its output, the same device with nothing enabled, and regeneration with 1, 2 and 4 MB of user code
# in main.c (--runs N pairs each).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
run_scenario generate_big "$@"
