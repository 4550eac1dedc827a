#!/usr/bin/env bash
# Screenshots of the main window's eight pages, on a private Xvfb display with the web
# addresses refused, and, given a second build, how many pixels of each page differ
# (ImageMagick's compare -metric AE): a change meant to leave the look alone shows 0.
# Usage: bench/page_screenshots.sh OUT_DIR [PROGRAM [OTHER_PROGRAM]]
set -euo pipefail
out=$1
program=${2:-$(cd "$(dirname "$0")/.." && pwd)/build/pannorix}
other=${3:-}
scratch=$(mktemp -d /tmp/pannorix-pages.XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

source "$(dirname "$0")/private_display.sh"
start_private_display "$scratch"
pids+=("$display_pid")

# shoot PROGRAM DIR: page1.png ... page8.png in DIR.
shoot() {
  mkdir -p "$2"
  NO_AT_BRIDGE=1 DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/no-session-bus \
    PANNORIX_VERSION_URL=http://127.0.0.1:9/ PANNORIX_COUNTER_URL=http://127.0.0.1:9/ \
    "$1" >/dev/null 2>&1 &
  local pid=$! window=
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name '^PannorixV1\.6$' 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    sleep 0.05
  done
  [ -n "$window" ] || { echo "no window from $1" >&2; kill "$pid"; return 1; }
  sleep 2
  for page in $(seq 8); do
    # A click on the first tab gives the tab bar the focus; Ctrl+Tab walks the pages.
    xdotool mousemove --window "$window" 20 10 click 1 2>/dev/null
    for _ in $(seq 2 "$page"); do xdotool key ctrl+Tab 2>/dev/null; done
    sleep 0.5
    import -window "$window" "$2/page$page.png"
  done
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

shoot "$program" "$out/program"
[ -n "$other" ] || exit 0
shoot "$other" "$out/other"
for page in $(seq 8); do
  echo "page$page differing_pixels=$(compare -metric AE "$out/program/page$page.png" \
    "$out/other/page$page.png" null: 2>&1 || true)"
done
