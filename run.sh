#!/usr/bin/env bash
# Installs what is missing, builds in build/ and starts the program.
# With no display the program runs on a virtual one and a screenshot is saved.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/configure.sh build
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/pannorix "$@"
fi
exec scripts/run-headless.sh build/pannorix
