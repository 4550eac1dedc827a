#!/usr/bin/env bash
# Configures and builds one build tree: configure.sh BUILD_DIR [cmake options...]
set -euo pipefail
dir=$1
shift
launcher=()
# Rebuilds in other trees and branches reuse what was compiled once.
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$(dirname "$0")/.." -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
