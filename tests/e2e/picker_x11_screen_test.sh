#!/usr/bin/env bash
# The picker's X11 screen reader against the virtual desktop's X server, once at a pixel
# ratio of 1 and once at 2, where logical areas map to device pixels.
set -euo pipefail
QT_QPA_PLATFORM=xcb "$PANNORIX_X11_SCREEN_CHECK"
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 "$PANNORIX_X11_SCREEN_CHECK"
