#!/usr/bin/env bash
# The window on today's screens, on a virtual X server: at scale factor 2 the picture on the
# screen is pixel for pixel what rotix-cli renders at 500 pixels; a burst of twist keys at
# the slowest speed leaves the final cube on the screen within two seconds of the last
# press; a larger window shows a larger cube.
# Usage: window_e2e.sh <rotix binary> <rotix-cli binary>. Exit 77 means skipped.
set -uo pipefail

rotix=${1:?usage: window_e2e.sh <rotix> <rotix-cli>}
cli=${2:?usage: window_e2e.sh <rotix> <rotix-cli>}
ROTIX_E2E_SCREEN=1920x1080x24
source "$(dirname "$0")/xsession.sh"

# The pictures the screen must show, drawn by the command line at twice the designed size.
"$cli" scramble --twists 0 >"$work/factory.cub" || fail "rotix-cli scramble"
"$cli" apply "$work/factory.cub" T0+T0+T0+T0+T0+T0+T0+T0+T0+T0+ >"$work/ten.cub" ||
  fail "rotix-cli apply"
for name in factory ten; do
  "$cli" render --size 500 "$work/$name.cub" "$work/$name.png" || fail "rotix-cli render $name"
done

# The slowest animation: a quarter twist in 90 frames.
mkdir "$work/app"
printf '[System]\r\nSpeed=1\r\n' >"$work/app/rotix.INI"
export QT_SCALE_FACTOR=2
start_rotix
eval "$(xdotool getwindowgeometry --shell "$window")"
win_x=$X
win_y=$Y

blue_width() {  # blue_width SHOT: width of the area the cube's blue side covers
  convert "$work/$1.png" -fill black +opaque "rgb(0,51,255)" -trim -format '%w' info: 2>/dev/null
}

# The picture stands 2 x 16 device pixels from the client's left edge and 2 x 8 below the
# menu bar, whose height depends on the fonts: find it on the start-up picture.
shot start 1.5
pic_x=$((win_x + 32))
pic_y=""
for dy in $(seq 0 160); do
  crop start "$pic_x" $((win_y + dy)) probe 500
  if [ "$(differing probe factory)" = 0 ]; then
    pic_y=$((win_y + dy))
    break
  fi
done
[ -n "$pic_y" ] || fail "at scale factor 2 the picture is not what rotix-cli renders at 500 pixels"

# Ten presses in quick succession; each completes the twist before it, so only the last one
# is still turning when the keys stop.
xdotool key --delay 40 F1 F1 F1 F1 F1 F1 F1 F1 F1 F1
last_press=$(date +%s%N)
shown=""
while :; do
  import -window root "$work/burst.png" || fail "screenshot burst"
  crop burst "$pic_x" "$pic_y" burst-picture 500
  elapsed=$((($(date +%s%N) - last_press) / 1000000))
  if [ "$(differing burst-picture ten)" = 0 ]; then
    shown=$elapsed
    break
  fi
  [ "$elapsed" -gt 2000 ] && break
  sleep 0.1
done
[ -n "$shown" ] || fail "two seconds after ten F1 presses the screen does not show the cube after ten twists"

# A larger window: the picture grows with it.
before=$(blue_width burst-picture)
xdotool windowsize "$window" 1400 1300
shot resized 1.5
eval "$(xdotool getwindowgeometry --shell "$window")"
convert "$work/resized.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$work/resized-window.png"
after=$(blue_width resized-window)
[ -n "$before" ] && [ -n "$after" ] || fail "no blue side found on the screen"
[ "$after" -gt $((before * 5 / 4)) ] ||
  fail "after resizing the window the cube's blue side is $after pixels wide, was $before"

xdotool key ctrl+x
for _ in $(seq 100); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
[ -s "$work/config/rotix/rotix.conf" ] || fail "the window's size and place were not remembered"
echo "PASS: scale factor 2 shows the 500-pixel picture; ten F1 presses show the final cube after ${shown} ms; the picture grows with the window ($before -> $after pixels of blue)"
