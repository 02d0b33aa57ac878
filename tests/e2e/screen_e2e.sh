#!/usr/bin/env bash
# The screen shows what the program holds: the real window on a virtual X server, driven by
# real key presses and mouse events, its picture compared pixel for pixel with what
# rotix-cli render draws of the same cube in the same view.
# Usage: screen_e2e.sh <rotix binary> <rotix-cli binary>. Exit 77 means skipped.
set -uo pipefail

rotix=${1:?usage: screen_e2e.sh <rotix> <rotix-cli>}
cli=${2:?usage: screen_e2e.sh <rotix> <rotix-cli>}
source "$(dirname "$0")/xsession.sh"

# The pictures the screen must show, drawn by the command line.
"$cli" scramble --twists 0 >"$work/factory.cub" || fail "rotix-cli scramble"
"$cli" scramble --seed 11 >"$work/scrambled.cub" || fail "rotix-cli scramble --seed"
"$cli" apply "$work/factory.cub" R2+ >"$work/turned.cub" || fail "rotix-cli apply"
"$cli" apply "$work/turned.cub" "R U R' U' M2" >"$work/moved.cub" || fail "rotix-cli apply moves"
for name in factory scrambled turned moved; do
  "$cli" render "$work/$name.cub" "$work/$name.png" || fail "rotix-cli render $name"
done

start_rotix
eval "$(xdotool getwindowgeometry --shell "$window")"
win_x=$X
win_y=$Y

# The picture stands 16 pixels from the client's left edge and 8 below the menu bar, whose
# height depends on the fonts: find it once on the start-up picture.
shot start 1
pic_x=$((win_x + 16))
pic_y=""
for dy in $(seq 0 80); do
  crop start "$pic_x" $((win_y + dy)) probe
  if [ "$(differing probe factory)" = 0 ]; then
    pic_y=$((win_y + dy))
    break
  fi
done
[ -n "$pic_y" ] || fail "the picture after start-up is not the factory cube that rotix-cli draws"

shows() {  # shows SHOT EXPECTED WHAT: the picture area of SHOT equals EXPECTED
  crop "$1" "$pic_x" "$pic_y" "$1-picture"
  local n
  n=$(differing "$1-picture" "$2")
  [ "$n" = 0 ] || fail "$3: $n pixels of the picture differ from what rotix-cli renders"
}

xdotool mousemove $((pic_x + 125)) $((pic_y + 125)) mousedown 1
xdotool mousemove_relative -- 40 0
xdotool mousemove_relative -- 0 -15 mouseup 1
shot dragged
[ "$(differing start dragged)" != 0 ] || fail "a drag did not turn the picture on the screen"

xdotool key F7
shot reset-view
shows reset-view factory "F7 after a drag"

xdotool key ctrl+o
sleep 1
xdotool type --delay 20 "$work/scrambled.cub"
xdotool key Return
shot opened 1
shows opened scrambled "File > Open of a scrambled cube"

xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key alt+f
sleep 0.8
xdotool key r
shot reset-cube
shows reset-cube factory "File > Reset Cube"

xdotool key F12
shot solved 2.5
shows solved turned "F12 on the factory cube (one turn with code 2)"

# Moves typed in the moves dialog end on the screen as the cube they give.
xdotool key ctrl+m
sleep 0.8
xdotool type --delay 20 "R U R' U' M2"
xdotool key Return
shot after-moves 3
shows after-moves moved "Twist > Moves with R U R' U' M2"

# A scramble, then Undo: the screen shows the cube from before the scramble. The scramble
# must reach the window (the keyboard is back after the moves dialog); Undo replays it at the
# user's speed, so the picture is compared once it has stopped turning.
xdotool key ctrl+r
shot scrambling 0.5
crop scrambling "$pic_x" "$pic_y" scrambling-picture
[ "$(differing scrambling-picture moved)" != 0 ] || fail "Ctrl+R after the moves dialog did nothing"
xdotool key ctrl+z
shot after-undo 2
for _ in $(seq 40); do
  crop after-undo "$pic_x" "$pic_y" after-undo-before
  shot after-undo 0.5
  crop after-undo "$pic_x" "$pic_y" after-undo-now
  [ "$(differing after-undo-before after-undo-now)" = 0 ] && break
done
shows after-undo moved "Scramble then Undo"

# Paste Cube takes a facelet string from the clipboard.
to_clipboard() { printf '%s' "$1" | xclip -selection clipboard 2>/dev/null; sleep 0.3; }
to_clipboard "$("$cli" facelets "$work/scrambled.cub")"
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key ctrl+v
shot pasted
shows pasted scrambled "File > Paste Cube of a facelet string"

# The entry dialog: its picture is the square at (8, 8) of the dialog's client area.
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key ctrl+n
dialog=""
for _ in $(seq 50); do
  for w in $(xdotool search --onlyvisible --classname rotix 2>/dev/null); do
    [ "$w" != "$window" ] && dialog=$w
  done
  [ -n "$dialog" ] && break
  sleep 0.1
done
[ -n "$dialog" ] || fail "the entry dialog did not appear"
dialog_title=$(xdotool getwindowname "$dialog")
[ -z "${dialog_title// /}" ] || fail "the entry dialog's title bar reads '$dialog_title'"
eval "$(xdotool getwindowgeometry --shell "$dialog")"
dlg_x=$X
dlg_y=$Y

# Three pictures 250 ms apart span one 500 ms blink period.
for k in 1 2 3; do
  shot "blink$k" 0.25
  crop "blink$k" $((dlg_x + 8)) $((dlg_y + 8)) "blink$k-picture"
done
if [ "$(differing blink1-picture blink2-picture)" = 0 ] &&
   [ "$(differing blink2-picture blink3-picture)" = 0 ]; then
  fail "the facelet being entered does not blink on the screen"
fi

orange_pixels() {  # orange_pixels PICTURE: pixels in the picture's orange
  convert "$work/$1.png" -fill black +opaque "rgb(255,153,0)" -fill white -opaque "rgb(255,153,0)" \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}
# Panel4 (orange) lies at (72, 72) of the colour group at (264, 8): its middle is (356, 100).
xdotool mousemove $((dlg_x + 356)) $((dlg_y + 100)) click 1
shot clicked 0.15
crop clicked $((dlg_x + 8)) $((dlg_y + 8)) clicked-picture
[ "$(orange_pixels clicked-picture)" -gt 100 ] || fail "a clicked colour did not appear in the picture at once"

# Clear (at 304, 192, 105 x 25) takes the colour off again; the picture follows at the
# next blink tick.
xdotool mousemove $((dlg_x + 356)) $((dlg_y + 204)) click 1
shot cleared 0.6
crop cleared $((dlg_x + 8)) $((dlg_y + 8)) cleared-picture
[ "$(orange_pixels cleared-picture)" = 0 ] || fail "Clear left entered colours on the screen"

# Ctrl+V fills the whole dialog: within a blink period the picture is, at its "off" moment,
# exactly the pasted cube as rotix-cli draws it.
to_clipboard "$("$cli" facelets "$work/scrambled.cub")"
xdotool key ctrl+v
pasted_shown=no
for k in 1 2 3; do
  shot "dialog-paste$k" 0.25
  crop "dialog-paste$k" $((dlg_x + 8)) $((dlg_y + 8)) "dialog-paste$k-picture"
  [ "$(differing "dialog-paste$k-picture" scrambled)" = 0 ] && pasted_shown=yes
done
[ "$pasted_shown" = yes ] || fail "Ctrl+V in the entry dialog did not show the pasted cube"

xdotool key Escape
sleep 0.3
xdotool key ctrl+x
for _ in $(seq 100); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
echo "PASS: start-up, F7, Open, Reset Cube, F12, Moves, Undo of a scramble and Paste show what rotix-cli renders; drag, blink, click, Clear and a paste in the entry dialog reach the screen"
