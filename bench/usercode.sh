#!/usr/bin/env bash
# User-code carry-over and leftover-section clean-up at 10, 100 and 1000 regions, the file growing
# with them, each beside one pass over the same text.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
run_scenario usercode "$@"
