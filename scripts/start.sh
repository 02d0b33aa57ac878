#!/usr/bin/env bash
# Builds Rotix and starts it. Without a display it prints a solution with rotix-cli instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh program
if [ -x build/rotix ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/rotix
fi
if [ -x build/rotix ]; then
  echo "No display found: set DISPLAY to see the window. Solving a scrambled cube instead:"
fi
build/rotix-cli scramble --seed 1 | build/rotix-cli solve -
