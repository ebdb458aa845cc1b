#!/usr/bin/env bash
# The whole chip database read as the program reads it, beside one streaming pass over the same files.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
run_scenario database "$@"
