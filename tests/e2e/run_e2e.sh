#!/usr/bin/env bash
# End-to-end test of the real program on a virtual X server: real key presses and clicks,
# screenshots compared before and after, and the settings file written on exit.
# Usage: run_e2e.sh <rotix binary> <rotix-cli binary>. Exit 77 means skipped.
set -uo pipefail

rotix=${1:?usage: run_e2e.sh <rotix> <rotix-cli>}
source "$(dirname "$0")/xsession.sh"
start_rotix

shot=0
screenshot() {
  shot=$((shot + 1))
  sleep "${1:-1}"
  import -window root "$work/shot$shot.png" || fail "screenshot $shot"
}
# Number of pixels that differ between two screenshots.
difference() {
  compare -metric AE "$work/shot$1.png" "$work/shot$2.png" null: 2>&1 | cut -d' ' -f1
}

screenshot 1
xdotool key F1 F3 F4
screenshot 2
[ "$(difference 1 2)" != 0 ] || fail "twists with F1, F3 and F4 did not change the picture"

xdotool key F12
screenshot 4  # the solve animates the turn into the best orientation
[ "$(difference 2 3)" != 0 ] || fail "solving with F12 did not change the picture"

# The Next button lies at (220, 398) of the window: its panel's place plus the menu bar.
finished=no
for _ in $(seq 12); do
  before=$shot
  xdotool mousemove --window "$window" 220 398 click 1
  screenshot 1.2
  if [ "$(difference "$before" "$shot")" = 0 ]; then
    finished=yes
    break
  fi
done
[ "$finished" = yes ] || fail "Next did not reach the end of the solution in 12 clicks"
[ "$shot" -ge 5 ] || fail "the first click on Next did not change the picture"

xdotool key ctrl+x
for _ in $(seq 100); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "Ctrl+X did not end the program"
app_pid=""

settings="$work/app/rotix.INI"
[ -f "$settings" ] || fail "no settings file was written"
lines=$(grep -c . "$settings")
[ "$lines" -eq 11 ] || fail "the settings file has $lines lines, not 11"
grep -q '^\[Default Language\]' "$settings" || fail "settings file without its language section"
echo "PASS: Next walked $((shot - 4)) steps to the end; settings file written"
