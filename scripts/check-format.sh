#!/usr/bin/env bash
# Fails when clang-format would change a C++ file of the project, and names the files.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
unformatted=()
for file in "${files[@]}"; do
  if ! clang-format --style=file "$file" | cmp -s - "$file"; then
    unformatted+=("$file")
  fi
done
if [ ${#unformatted[@]} -gt 0 ]; then
  printf 'clang-format would change: %s\n' "${unformatted[@]}"
  echo "Run: clang-format -i ${unformatted[*]}"
  exit 1
fi
