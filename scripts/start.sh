#!/usr/bin/env bash
# Builds Rotix and starts it. Without a display that answers, it prints a solution with
# rotix-cli instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh program

# A display variable alone is not enough: the server behind it must answer.
display_answers() {
  if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    local socket=$WAYLAND_DISPLAY
    [[ $socket == /* ]] || socket=${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/$socket
    [ -S "$socket" ] && return 0
  fi
  [ -n "${DISPLAY:-}" ] && timeout 5 xdpyinfo >/dev/null 2>&1
}

if [ -x build/rotix ] && display_answers; then
  exec build/rotix
fi
if [ -x build/rotix ]; then
  echo "No display found: set DISPLAY to see the window. Solving a scrambled cube instead:"
fi
build/rotix-cli scramble --seed 1 | build/rotix-cli solve -
