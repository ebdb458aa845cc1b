#!/usr/bin/env bash
# The fixture design's whole Makefile project generated headless N times (--runs N), beside copying
# the same files. The firmware pack is our own test pack, written into a temporary repository.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
repo="$(mktemp -d)"
trap 'rm -rf "$repo"' EXIT
mkdir -p "$repo/FB_VN48C536E_539"
python3 "$ROOT_DIR/tools/make_firmware_pack.py" "$repo/FB_VN48C536E_539" --family VN48C536E_539 --version V2.1.0 >/dev/null
run_scenario generate_project "$repo" "$@"
