#!/usr/bin/env bash
# Runs the colour picker benchmark on a private 1280x1024 virtual screen.
# Usage: bench/picker_bench.sh [BUILD_DIR] [benchmark options...]
set -euo pipefail
build=${1:-build}
shift || true
scratch=$(mktemp -d /tmp/pannorix-bench.XXXXXX)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.05; done
export XDG_CONFIG_HOME="$scratch/config"
DISPLAY=":$(cat "$scratch/display")" QT_QPA_PLATFORM=xcb "$build/bench/picker_bench" "$@"
