#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang in a tree of their own and runs
# each from its seed corpus for a fixed time; any crash, leak or broken property fails.
#   run-fuzz.sh [BUILD_DIR]     (default build-fuzz)
# FUZZ_SECONDS (default 30) sets the time per target, FUZZ_JOBS the build's parallelism.
# An input that failed is kept as BUILD_DIR/artifacts/<target>-crash-*; run the target
# with that file as its argument to replay it.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-fuzz}
seconds=${FUZZ_SECONDS:-30}

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DPANNORIX_FUZZ=ON -DPANNORIX_TESTS=OFF -DPANNORIX_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$dir" --target fuzz --parallel "${FUZZ_JOBS:-$(nproc)}"

mkdir -p "$dir/artifacts"
for source in tests/fuzz/*_fuzz.cpp; do
  name=$(basename "$source" .cpp)
  # New inputs go to a corpus in the build tree; the seeds in the source tree stay as written.
  corpus="$dir/corpus/$name"
  mkdir -p "$corpus"
  echo "== $name: ${seconds}s"
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$dir/tests/fuzz/$name" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$dir/artifacts/$name-" "$corpus" "tests/fuzz/corpus/$name"
done
