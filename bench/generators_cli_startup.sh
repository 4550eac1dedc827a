#!/usr/bin/env bash
# How long pannorix-gen takes from start to its answer: the wall time of one run,
# measured over many runs of the largest command (the carousel) and of --version.
# Usage: bench/generators_cli_startup.sh [RUNS] [BUILD_DIR]
set -euo pipefail
runs=${1:-200}
gen=${2:-$(dirname "$0")/../build}/cli/pannorix-gen
[ -x "$gen" ] || { echo "build pannorix-gen first ($gen not found)" >&2; exit 1; }

measure() {
  local label=$1
  shift
  python3 - "$runs" "$label" "$@" <<'PY'
import statistics, subprocess, sys, time
runs, label, command = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
times = []
for _ in range(runs):
    start = time.perf_counter()
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    times.append((time.perf_counter() - start) * 1000)
times.sort()
print("%-10s runs %d  median %.2f ms  p90 %.2f ms  min %.2f ms" % (
    label, runs, statistics.median(times), times[int(runs * 0.9)], times[0]))
PY
}

measure version "$gen" --version
measure carousel "$gen" carousel --width 1920 --height 520 --picture1 "https://img.example/1.jpg" \
  --link1 "https://item.example/1" --left-arrow "https://img.example/l.png"
measure nav "$gen" nav --c1 "#ff8005" --c3 255 --padding 15
