#!/usr/bin/env bash
# The picker's X11 screen reader against the virtual desktop's X server.
set -euo pipefail
QT_QPA_PLATFORM=xcb exec "$PANNORIX_X11_SCREEN_CHECK"
