#!/usr/bin/env bash
# Configures and builds one build tree:
#   configure.sh BUILD_DIR [cmake options...] [--target TARGET...]
# Without --target every target is built.
set -euo pipefail
dir=$1
shift
options=()
while [ $# -gt 0 ] && [ "$1" != --target ]; do
  options+=("$1")
  shift
done
launcher=()
# Rebuilds in other trees and branches reuse what was compiled once.
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$(dirname "$0")/.." -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "${options[@]}" >/dev/null
cmake --build "$dir" --parallel "$(nproc)" "$@"
