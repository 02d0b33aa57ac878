#!/usr/bin/env bash
# Time from process start to the first drawn cube of the real window, in a virtual X server.
# Usage: bench/startup_time.sh path/to/rotix [runs]   (needs xvfb, xdotool, imagemagick)
# Polls a blue Front facelet of the picture; the resolution is that of one `import` (~20 ms).
set -euo pipefail
if [ "${1:-}" != "--inside" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" --inside "$(realpath "$1")" "${2:-5}"
fi
program=$2
runs=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/rotix"  # the settings file is written beside the program
cd "$work"
times=()
for run in $(seq "$runs"); do
  rm -f rotix.INI
  start=$(date +%s%N)
  ./rotix 2>/dev/null &
  pid=$!
  while :; do
    wid=$(xdotool search --name "Rotix Version" 2>/dev/null | head -1 || true)
    if [ -n "$wid" ]; then
      eval "$(xdotool getwindowgeometry --shell "$wid")"
      pixel=$(import -window root -crop "1x1+$((X + 70))+$((Y + 130))" txt:- 2>/dev/null | tail -1)
      [[ $pixel == *"srgb(0,51,255)"* ]] && break
    fi
    sleep 0.005
  done
  end=$(date +%s%N)
  times+=($(((end - start) / 1000000)))
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "first picture after (ms): ${times[*]}; median ${sorted[$((runs / 2))]}"
