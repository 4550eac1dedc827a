#!/usr/bin/env bash
# Runs one end-to-end test script on a private virtual desktop: Xvfb, a D-Bus session
# with the accessibility bus, a tray host, and a private home so nothing of the user's
# is read or written. Usage: run_e2e.sh SCRIPT
set -euo pipefail
script=$1
here=$(cd "$(dirname "$0")" && pwd)

scratch=$(mktemp -d /tmp/pannorix-e2e.XXXXXX)
cleanup() {
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$scratch/display")"

mkdir -m 700 "$scratch/runtime" "$scratch/home"
export XDG_RUNTIME_DIR="$scratch/runtime"
export HOME="$scratch/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
export E2E_ARTIFACTS=${E2E_ARTIFACTS:-$scratch/artifacts}
export PYTHONPATH="$here${PYTHONPATH:+:$PYTHONPATH}" PYTHONDONTWRITEBYTECODE=1
mkdir -p "$E2E_ARTIFACTS"

case "$script" in
  *.py) runner=(/usr/bin/python3 "$script") ;;
  *) runner=(bash "$script") ;;
esac
dbus-run-session -- bash -c '
  trayer --edge bottom --align right --widthtype request --height 32 >/dev/null 2>&1 &
  tray=$!
  "$@"
  status=$?
  kill $tray 2>/dev/null
  exit $status' e2e "${runner[@]}"
