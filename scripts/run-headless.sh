#!/usr/bin/env bash
# Runs a program on a private virtual display, in a D-Bus session of its own. Once its
# window is drawn, a screenshot of that window is saved and its path printed; the
# program then keeps running until it ends or Ctrl-C, which ends the program first,
# then the display. Usage: run-headless.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
shot=${PANNORIX_SCREENSHOT:-$PWD/build/screenshot.png}
scratch=$(mktemp -d /tmp/pannorix-headless.XXXXXX)
mkdir -m 700 "$scratch/runtime"

program="" xvfb=""
stop() {
  trap '' INT TERM # a second Ctrl-C must not cut the clean-up short
  if [ -n "$program" ]; then
    kill -TERM -- "-$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    for _ in $(seq 100); do
      kill -0 -- "-$program" 2>/dev/null || break
      sleep 0.05
    done
    kill -KILL -- "-$program" 2>/dev/null || true
  fi
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$scratch"
}
trap stop EXIT
trap 'exit 0' INT TERM

# The display and the program run in sessions of their own: Ctrl-C on the terminal
# reaches only this script, which ends them in order.
setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$scratch/display")"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$scratch/runtime}

setsid dbus-run-session -- "$@" &
program=$!
running() {
  local state
  read -r _ _ state _ 2>/dev/null <"/proc/$program/stat" && [ "$state" != Z ]
}

# The window counts as drawn once its picture has more than one colour.
drawn=""
for _ in $(seq 600); do
  running || break
  window=$(xdotool search --onlyvisible --name . 2>/dev/null | head -n 1 || true)
  if [ -n "$window" ] && import -window "$window" "$shot" 2>/dev/null &&
    [ "$(identify -format %k "$shot")" -gt 1 ]; then
    drawn=yes
    break
  fi
  sleep 0.1
done
if [ -n "$drawn" ]; then
  echo "Screenshot: $shot (display $DISPLAY)"
  echo "The program keeps running; Ctrl-C ends it."
elif running; then
  echo "No window was drawn within a minute; the program keeps running, Ctrl-C ends it." >&2
fi

status=0
wait "$program" || status=$?
program="" xvfb=""
exit "$status"
