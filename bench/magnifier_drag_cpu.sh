#!/usr/bin/env bash
# CPU cost of dragging the magnifier at factor 0.1: on a private 1280x1024 virtual
# screen the magnifier tool is pressed and moved 60 times a second for 10 s with the
# real pointer; prints the CPU time of the picker and of the X server over that time.
# Usage: bench/magnifier_drag_cpu.sh [BUILD_DIR] [--grab]
#   --grab  read the screen through the platform's grab alone, for comparison
set -euo pipefail
build=${1:-build}
shift || true
moves=600 interval=0.0167
scratch=$(mktemp -d /tmp/pannorix-bench.XXXXXX)
display_pid=
driver_pid=
cleanup() {
  [ -n "$driver_pid" ] && kill "$driver_pid" 2>/dev/null
  [ -n "$display_pid" ] && kill "$display_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
source "$(dirname "$0")/private_display.sh"
start_private_display "$scratch"
export QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$scratch/config"

"$build/bench/magnifier_drag_driver" "$@" >"$scratch/tool" &
driver_pid=$!
for _ in $(seq 200); do [ -s "$scratch/tool" ] && break; sleep 0.05; done
read -r tool_x tool_y <"$scratch/tool"

# utime + stime of a process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# One xdotool run for the whole drag: a circle of radius 200 about the screen's centre.
drag=(mousemove "$tool_x" "$tool_y" mousedown 1)
for i in $(seq "$moves"); do
  drag+=(mousemove $(awk -v i="$i" 'BEGIN { printf "%d %d", 640 + 200 * cos(i / 20), 512 + 200 * sin(i / 20) }') sleep "$interval")
done
drag+=(mouseup 1)

driver_before=$(cpu_ticks "$driver_pid") xvfb_before=$(cpu_ticks "$display_pid")
started=$(date +%s.%N)
xdotool "${drag[@]}"
ended=$(date +%s.%N)
driver_after=$(cpu_ticks "$driver_pid") xvfb_after=$(cpu_ticks "$display_pid")

awk -v ticks="$(getconf CLK_TCK)" -v started="$started" -v ended="$ended" \
  -v program=$((driver_after - driver_before)) -v server=$((xvfb_after - xvfb_before)) 'BEGIN {
    seconds = ended - started
    printf "drag of %.1f s: program %.1f %% CPU, X server %.1f %% CPU, together %.1f %%\n",
      seconds, 100 * program / ticks / seconds, 100 * server / ticks / seconds,
      100 * (program + server) / ticks / seconds }'
