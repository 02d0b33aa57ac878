#!/usr/bin/env bash
# End-to-end test of the real program on a virtual X server: real key presses and clicks,
# screenshots compared before and after, and the settings file written on exit.
# Usage: run_e2e.sh <rotix binary> <rotix-cli binary>. Exit 77 means skipped.
set -uo pipefail

rotix=${1:?usage: run_e2e.sh <rotix> <rotix-cli>}
for tool in Xvfb xdotool import compare; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

# Xvfb picks a free display itself and reports its number.
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "skipped: no X server (Xvfb did not start)"
  exit 77
fi
export DISPLAY=":$(head -n1 "$work/display")"
# The window's remembered size and place go to a scratch folder, not the user's.
export XDG_CONFIG_HOME="$work/config"
# The widget tests run offscreen; this one needs the real X connection.
export QT_QPA_PLATFORM=xcb

# A fresh folder, so the settings file named after the executable lands there.
mkdir "$work/app"
cp "$rotix" "$work/app/rotix"
(cd "$work/app" && exec ./rotix) >"$work/rotix.log" 2>&1 &
app_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Rotix' | head -n1)
[ -n "$window" ] || fail "the main window did not appear"
xdotool windowfocus --sync "$window" 2>/dev/null || true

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
