#!/usr/bin/env bash
# Runs the still-picking benchmark on a private headless Wayland desktop with the real
# screenshot portal (../shared/tools/wayland_session.sh beside the repository).
# Usage: bench/picker_still_bench.sh [BUILD_DIR] [benchmark options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shift || true
session="$root/../shared/tools/wayland_session.sh"
[ -x "$session" ] || { echo "no Wayland session tool at $session" >&2; exit 1; }
scratch=$(mktemp -d /tmp/pannorix-bench.XXXXXX)
chmod 777 "$scratch"
trap 'rm -rf "$scratch"' EXIT
XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache" \
  "$session" "$build/bench/picker_still_bench" "$@"
