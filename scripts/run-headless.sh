#!/usr/bin/env bash
# Starts a program on a private virtual display, saves a screenshot after a few
# seconds and prints its path; the program keeps running until Ctrl-C.
set -euo pipefail
program=$1
shot=${PANNORIX_SCREENSHOT:-$PWD/build/screenshot.png}
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb=$!
trap 'kill ${pid:-} $xvfb 2>/dev/null; rm -f "$display_file"' EXIT
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$display_file")"
"$program" &
pid=$!
sleep "${PANNORIX_SCREENSHOT_DELAY:-4}"
import -window root "$shot"
echo "Screenshot: $shot (display $DISPLAY; Ctrl-C ends the program)"
wait $pid
