#!/usr/bin/env bash
# Draws the window's three tabs, as a store's settings fill them, into
# docs/screenshots/*.png on a virtual X display (Xvfb), for the README.
#   scripts/screenshots.sh [BUILD_PRESET]   (ci by default)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-ci}"

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target app_capturas
mkdir -p docs/screenshots
xvfb-run -a -s "-screen 0 1024x768x24" "build/$preset/tests/app/app_capturas" docs/screenshots
ls -l docs/screenshots
