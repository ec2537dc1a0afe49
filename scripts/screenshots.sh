#!/usr/bin/env bash
# Renders the start screen and both main screens in each wizard state to PNG files under a
# virtual display, for looking at the layout. Usage: scripts/screenshots.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/default}"
out="${2:-$build/screenshots}"
display=":${KETURO_XVFB_DISPLAY:-99}"

Xvfb "$display" -screen 0 1600x1200x24 -nolisten tcp &
xvfb=$!
trap 'kill "$xvfb"' EXIT
sleep 1
DISPLAY="$display" QT_QPA_PLATFORM=xcb QT_FONT_DPI=96 "$build/tests/ui/keturo_screenshots" "$out"
ls "$out"
