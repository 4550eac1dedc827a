#!/usr/bin/env bash
# Runs the colour picker benchmark on a private 1280x1024 virtual screen, then prints
# each case's time as a ratio to its floor (the benchmark named like it with "_floor"
# after the function's name), both taken from this run:
#   ratio case=<name> update=<time> floor=<time> ratio=<update/floor>
# Usage: bench/picker_bench.sh [BUILD_DIR] [benchmark options...]
set -euo pipefail
build=${1:-build}
shift || true
scratch=$(mktemp -d /tmp/pannorix-bench.XXXXXX)
display_pid=
trap '[ -z "$display_pid" ] || kill "$display_pid" 2>/dev/null; rm -rf "$scratch"' EXIT
source "$(dirname "$0")/private_display.sh"
start_private_display "$scratch"
export XDG_CONFIG_HOME="$scratch/config"
QT_QPA_PLATFORM=xcb "$build/bench/picker_bench" "$@" \
  --benchmark_out="$scratch/figures.json" --benchmark_out_format=json
# Nothing was measured when the options only list the benchmarks.
[ -s "$scratch/figures.json" ] || exit 0
# Wall time, as the display server's share of the work counts too; with repetitions,
# the median.
python3 - "$scratch/figures.json" <<'PYTHON'
import json, sys

seconds_per = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
times = {}
for run in json.load(open(sys.argv[1]))["benchmarks"]:
    if run.get("error_occurred"):
        continue
    name = run.get("run_name", run["name"])
    median = run.get("aggregate_name") == "median"
    if median or (run.get("run_type") != "aggregate" and name not in times):
        times[name] = (run["real_time"] * seconds_per[run["time_unit"]], run["time_unit"])
def shown(seconds, unit):
    return f"{seconds / seconds_per[unit]:.4g}{unit}"

for name, (floor, _) in times.items():
    case = name.replace("_floor", "", 1)
    if case == name or case not in times:
        continue
    update, unit = times[case]
    print(f"ratio case={case} update={shown(update, unit)} floor={shown(floor, unit)}",
          f"ratio={update / floor:.3g}")
PYTHON
