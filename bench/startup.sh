#!/usr/bin/env bash
# Start-up time to the mapped main window and resident memory 3 s later, in interleaved
# rounds beside a bare Qt 6 window, measured with the project's shared timing tools, and
# each program's median as a ratio to the bare window's median of the same run.
# Usage: bench/startup.sh [ROUNDS] [LABEL=PROGRAM...]   (display: PANNORIX_BENCH_DISPLAY, :97)
#   LABEL=PROGRAM adds another build of the program to the same rounds, e.g.
#   before=/tmp/pannorix-before to compare a change against the build it started from.
# Needs the shared tools beside the project (or PANNORIX_TIMING_TOOLS).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-7}
shift $(($# > 0 ? 1 : 0))
tools=${PANNORIX_TIMING_TOOLS:-$(cd .. && pwd)/shared/tools}
[ -x "$tools/interleave_ttw.sh" ] || { echo "timing tools not found in $tools" >&2; exit 1; }

[ -f build/build.ninja ] || scripts/configure.sh build >/dev/null
cmake --build build --target pannorix >/dev/null
mkdir -p build-floors
g++ -O2 -fPIC "$tools/floors/hello_qt6.cpp" -o build-floors/hello_qt6 \
  $(pkg-config --cflags --libs Qt6Widgets)

programs=$(mktemp)
results=$(mktemp)
trap 'rm -f "$programs" "$results"' EXIT
cat >"$programs" <<PROGRAMS
pannorix  |  | ^PannorixV1\.6\$ | $PWD/build/pannorix
qt6-hello |  | ^HelloQt6\$      | $PWD/build-floors/hello_qt6
PROGRAMS
for extra in "$@"; do
  echo "pannorix-${extra%%=*} |  | ^PannorixV1\.6\$ | ${extra#*=}" >>"$programs"
done
# No update question during the measurement: the version page is a refused port.
export PANNORIX_VERSION_URL=http://127.0.0.1:9/ PANNORIX_COUNTER_URL=http://127.0.0.1:9/
echo "# load before: $(cut -d' ' -f1-3 /proc/loadavg)"
# A failed run (e.g. another program on the display) is reported, and the ratios are
# still printed from the runs that succeeded.
status=0
"$tools/interleave_ttw.sh" -r "$rounds" -w 1 "$programs" -- -X -d "${PANNORIX_BENCH_DISPLAY:-:97}" \
  | tee "$results" || status=$?
echo "# load after: $(cut -d' ' -f1-3 /proc/loadavg)"

# Medians as ratios to the bare window: the figures the start-up goal is stated in.
awk '
  / stat=median/ {
    name = ""; for (i = 1; i <= NF; i++) { split($i, kv, "="); f[kv[1]] = kv[2] }
    name = f["name"]; ms[name] = f["start_ms"]; rss[name] = f["rss_kb"]; order[++n] = name
  }
  END {
    floor = "qt6-hello"
    if (!(floor in ms) || ms[floor] == 0) { print "no bare-window figures" > "/dev/stderr"; exit 1 }
    for (i = 1; i <= n; i++) {
      p = order[i]
      printf "ratio name=%s start=%.2fx (%d/%d ms) rss=%.2fx (%.1f/%.1f MiB)\n", p,
             ms[p] / ms[floor], ms[p], ms[floor], rss[p] / rss[floor], rss[p] / 1024,
             rss[floor] / 1024
    }
  }' "$results"
exit "$status"
