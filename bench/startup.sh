#!/usr/bin/env bash
# Start-up time to the mapped main window and resident memory 3 s later, in interleaved
# rounds beside a bare Qt 6 window, measured with the project's shared timing tools.
# Usage: bench/startup.sh [ROUNDS]   (needs the shared tools beside the project)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-7}
tools=${PANNORIX_TIMING_TOOLS:-$(cd .. && pwd)/shared/tools}
[ -x "$tools/interleave_ttw.sh" ] || { echo "timing tools not found in $tools" >&2; exit 1; }

scripts/configure.sh build >/dev/null
mkdir -p build-floors
g++ -O2 -fPIC "$tools/floors/hello_qt6.cpp" -o build-floors/hello_qt6 \
  $(pkg-config --cflags --libs Qt6Widgets)

programs=$(mktemp)
trap 'rm -f "$programs"' EXIT
cat >"$programs" <<PROGRAMS
pannorix  |  | ^PannorixV1\.6\$ | $PWD/build/pannorix
qt6-hello |  | ^HelloQt6\$      | $PWD/build-floors/hello_qt6
PROGRAMS
# No update question during the measurement: the version page is a refused port.
export PANNORIX_VERSION_URL=http://127.0.0.1:9/ PANNORIX_COUNTER_URL=http://127.0.0.1:9/
"$tools/interleave_ttw.sh" -r "$rounds" -w 1 "$programs" -- -X -d :97
