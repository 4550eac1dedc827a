#!/usr/bin/env bash
# Starts a program on a private virtual display, saves a screenshot after a few
# seconds and prints its path; the program keeps running until Ctrl-C.
set -euo pipefail
program=$1
shot=${PANNORIX_SCREENSHOT:-$PWD/build/screenshot.png}
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null)
read -r display_number <&3
export DISPLAY=":$display_number"
"$program" &
pid=$!
trap 'kill $pid 2>/dev/null; pkill -f "Xvfb.*:$display_number" 2>/dev/null || true' EXIT
sleep "${PANNORIX_SCREENSHOT_DELAY:-4}"
import -window root "$shot"
echo "Screenshot: $shot (display $DISPLAY; Ctrl-C ends the program)"
wait $pid
