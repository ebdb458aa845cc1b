#!/usr/bin/env bash
# The first showing of each page as the first click of a new window, straight after New (and the
# first pin choice): each in a program of its own, in turn for RUNS rounds, then per page the
# median of its work and of its first paints (the page's own) with the smallest and largest, and
# of when it settled.
#   bench/firstshow.sh [--runs N] [--device NAME] [--idle-first]
# On X11 (GL off as in the other scenarios):
#   Xvfb :21 -screen 0 1400x900x24 -noreset & DISPLAY=:21 bench/firstshow.sh --device VN48C652VGT7
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
runs=7
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    *) args+=("$1"); shift ;;
  esac
done
cmake --build "$BUILD_DIR" --target bench_interaction -j "$JOBS"
pages=("clock page" "diagram page (CAN1)" "diagram page (I2C1)" "diagram page (SPI" "diagram page (TMR1)"
       "code view, first press" "pin choice")
results="$(mktemp)"
trap 'rm -f "$results"' EXIT
for ((r = 0; r < runs; r++)); do
  for page in "${pages[@]}"; do
    "$BUILD_DIR/bench/bench_interaction" --first "$page" "${args[@]}" 2>/dev/null \
      | awk -v page="$page" 'index($0, page) == 1 { print }' >>"$results" || true
  done
done
# The runs have their own program folder: the build's shipped data never holds a code view.
if [ -e "$BUILD_DIR/bin/VN48DB/CodeView" ]; then
  echo "a code view press wrote into $BUILD_DIR/bin/VN48DB/CodeView" >&2
  exit 1
fi
# A row as bench_interaction prints it: the title in 24 columns, then work, first paint, settled, ...
python3 - "$results" <<'PY'
import statistics, sys
rows = {}
for line in open(sys.argv[1]):
    title = line[:24].rstrip()
    figures = [f for f in line[24:].split() if f not in ("ms",)]
    rows.setdefault(title, []).append((float(figures[0]), float(figures[1]), float(figures[2])))
print("%-24s %12s %16s %12s %16s %12s" % ("first showing", "work", "spread", "first paint", "spread", "settled"))
for title, runs in rows.items():
    work = [r[0] for r in runs]
    first = [r[1] for r in runs]
    settled = [r[2] for r in runs]
    print("%-24s %9.1f ms %6.1f-%6.1f ms %9.1f ms %6.1f-%6.1f ms %9.1f ms  (%d runs)" % (
        title, statistics.median(work), min(work), max(work), statistics.median(first), min(first), max(first),
        statistics.median(settled), len(runs)))
PY
