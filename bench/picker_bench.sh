#!/usr/bin/env bash
# Runs the colour picker benchmark on a private 1280x1024 virtual screen.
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
QT_QPA_PLATFORM=xcb "$build/bench/picker_bench" "$@"
