#!/usr/bin/env bash
# What the idle program costs: CPU time, context switches (each one a wakeup of one of
# its threads) and threads over a quiet spell, once with a 50 KB counter page served on
# loopback and once with the page refused, on a private virtual screen.
# Usage: bench/idle_bench.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
build=${1:-build}
seconds=${2:-30}
scratch=$(mktemp -d /tmp/pannorix-idle.XXXXXX)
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

# A counter page of about 50 KB with the count in its 25th DIV, served by a plain file
# server (it answers If-Modified-Since with 304, as most hosts do).
mkdir "$scratch/site"
python3 - "$scratch/site/index.html" <<'PAGE'
import sys
divs = []
for n in range(1, 41):
    divs.append('<DIV><label style="COLOR: yellow" id=zxrsts>1234</label></DIV>' if n == 25
                else "<div>" + "x" * 1200 + "</div>")
open(sys.argv[1], "w").write("<html><head><title>count</title></head><body>" + "".join(divs)
                             + "</body></html>")
PAGE
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$scratch/site" >"$scratch/server.log" 2>&1 &
pids+=($!)
sleep 0.5

# utime+stime in clock ticks (threads that ended included), and for each live thread its
# id and voluntary+involuntary context switches.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
thread_switches() {
  for task in /proc/"$1"/task/*; do
    awk -v tid="${task##*/}" '/ctxt_switches/ { s += $2 } END { print tid, s }' "$task/status" 2>/dev/null
  done
}

measure() {
  local name=$1 counter_url=$2
  XDG_CONFIG_HOME="$scratch/config-$name" QT_QPA_PLATFORM=xcb \
    PANNORIX_VERSION_URL=http://127.0.0.1:9/ PANNORIX_COUNTER_URL="$counter_url" \
    "$build/pannorix" >/dev/null 2>&1 &
  local pid=$!
  pids+=("$pid")
  sleep 5  # start-up, the first fetch and its reading are not idle time
  local ticks0 ticks1 requests0 requests1
  ticks0=$(cpu_ticks "$pid")
  thread_switches "$pid" >"$scratch/before"
  requests0=$(grep -c 'GET ' "$scratch/server.log" || true)
  sleep "$seconds"
  ticks1=$(cpu_ticks "$pid")
  thread_switches "$pid" >"$scratch/after"
  requests1=$(grep -c 'GET ' "$scratch/server.log" || true)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  # Threads seen only once were started or ended during the spell.
  awk -v n="$name" -v t=$((ticks1 - ticks0)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
      -v r=$((requests1 - requests0)) '
    FNR == NR { before[$1] = $2; next }
    $1 in before { w += $2 - before[$1]; kept++; delete before[$1]; next }
    { started++ }
    END {
      for (tid in before) ended++
      printf "%-8s cpu=%.3f%% wakeups/s=%.2f threads kept=%d started=%d ended=%d requests=%d in %ds\n",
             n, 100 * t / hz / s, w / s, kept, started, ended, r, s
    }' "$scratch/before" "$scratch/after"
}

measure served "http://127.0.0.1:$port/"
measure refused "http://127.0.0.1:9/"
