#!/usr/bin/env bash
# Installs what is missing, builds everything in build/ and runs the whole test suite.
# Arguments go to ctest (e.g. -L unit, -R carousel).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh test
scripts/configure.sh build -DPANNORIX_TESTS=ON -DPANNORIX_BENCH=ON
ctest --test-dir build --output-on-failure --timeout 300 --parallel "$(nproc)" "$@"
