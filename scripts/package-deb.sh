#!/usr/bin/env bash
# Builds the program in a tree of its own and makes its Debian package there:
#   package-deb.sh [BUILD_DIR]   (default build-package)
# A new tree is configured without tests and benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-package}
options=()
[ -f "$dir/CMakeCache.txt" ] || options=(-DPANNORIX_TESTS=OFF -DPANNORIX_BENCH=OFF)
scripts/configure.sh "$dir" "${options[@]}"
cpack -G DEB --config "$dir/CPackConfig.cmake" -B "$dir"
