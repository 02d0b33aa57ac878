#!/usr/bin/env bash
# Time from process start to the first drawn picture: the real window (a blue Front facelet
# of the cube) next to a minimal Qt window (one QLabel), alternating the two in one virtual
# X server, measured by a small Xlib poller. Prints both medians and their ratio.
# Usage: bench/startup_time.sh path/to/rotix [runs]   (needs xvfb, libx11-dev, qt6-base-dev)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:?usage: startup_time.sh path/to/rotix [runs]}")
runs=${2:-15}
work=$(mktemp -d)
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid"; rm -rf "$work"' EXIT

# Xvfb picks a free display itself and reports its number.
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "startup_time.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

cc -O2 -o "$work/first_picture" "$here/startup/first_picture.c" -lX11
g++ -std=c++20 -O2 -fPIC -o "$work/one_label" "$here/startup/one_label.cpp" \
  $(pkg-config --cflags --libs Qt6Widgets)
cp "$program" "$work/rotix"  # a writable folder: the settings file goes beside the program

# A run without a picture stops the script; show what the program said.
trap '[ -s "$work/log" ] && grep -v XDG_RUNTIME_DIR "$work/log" >&2' ERR
median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
label=()
rotix=()
for _ in $(seq "$runs"); do
  label+=("$("$work/first_picture" "One Label" 70 130 0033ff "$work/one_label" 2>"$work/log")")
  rm -f "$work/rotix.INI"
  rotix+=("$("$work/first_picture" "Rotix Version" 70 130 0033ff "$work/rotix" 2>"$work/log")")
done
m_label=$(median "${label[@]}")
m_rotix=$(median "${rotix[@]}")
echo "one QLabel first picture (ms): ${label[*]}; median $m_label"
echo "rotix first picture (ms): ${rotix[*]}; median $m_rotix"
awk -v a="$m_rotix" -v b="$m_label" 'BEGIN { printf "ratio %.2f\n", a / b }'
