#!/usr/bin/env bash
# A saved 100-pin design opened and saved again in one window, beside copying its bytes.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
run_scenario roundtrip "$@"
