#!/usr/bin/env bash
# Builds Rotix and runs every test (unit, widget, end-to-end in Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh test
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
