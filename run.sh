#!/usr/bin/env bash
# Installs what building and running need, builds the program, its web library and
# pannorix-gen in build/ and starts the program. With no reachable display the program
# runs on a virtual one: a screenshot is saved and it keeps running until Ctrl-C.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh run
options=()
# A new tree is built without the tests and benchmarks (and needs none of their
# packages); a tree that test.sh configured keeps them.
[ -f build/CMakeCache.txt ] || options=(-DPANNORIX_TESTS=OFF -DPANNORIX_BENCH=OFF)
scripts/configure.sh build "${options[@]}" --target pannorix pannorix-gen
if [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/pannorix "$@"
fi
if [ -n "${DISPLAY:-}" ]; then
  xdotool getdisplaygeometry >/dev/null 2>&1 && exec build/pannorix "$@"
  echo "run.sh: display $DISPLAY cannot be reached; using a virtual display instead." >&2
fi
exec scripts/run-headless.sh build/pannorix "$@"
