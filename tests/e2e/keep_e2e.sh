#!/usr/bin/env bash
# Quit and start again keep the cube, its view and a walk under way: the real window on a
# virtual X server, its picture after the new start compared pixel for pixel with the picture
# before the quit and, in the start view, with what rotix-cli render draws of the same cube.
# Usage: keep_e2e.sh <rotix binary> <rotix-cli binary>. Exit 77 means skipped.
set -uo pipefail

rotix=${1:?usage: keep_e2e.sh <rotix> <rotix-cli>}
cli=${2:?usage: keep_e2e.sh <rotix> <rotix-cli>}
source "$(dirname "$0")/xsession.sh"

"$cli" scramble --twists 0 >"$work/factory.cub" || fail "rotix-cli scramble"
"$cli" scramble --seed 11 >"$work/scrambled.cub" || fail "rotix-cli scramble --seed"
"$cli" render "$work/factory.cub" "$work/factory.png" || fail "rotix-cli render"

# find_picture SHOT EXPECTED: sets pic_x, pic_y where SHOT shows EXPECTED (the picture
# stands 16 pixels right of the window's left edge, below a menu bar of the fonts' height).
find_picture() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  pic_x=$((X + 16))
  pic_y=""
  for dy in $(seq 0 80); do
    crop "$1" "$pic_x" $((Y + dy)) probe
    if [ "$(differing probe "$2")" = 0 ]; then
      pic_y=$((Y + dy))
      return
    fi
  done
  fail "$3"
}
quit_rotix() {
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key ctrl+x
  for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$app_pid" 2>/dev/null && fail "Ctrl+X did not quit"
  app_pid=""
}
save_cube() {  # save_cube NAME: the window's cube, by File > Save, in $work/NAME.cub
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key ctrl+s
  sleep 1
  xdotool type --delay 20 "$work/$1.cub"
  xdotool key Return
  for _ in $(seq 30); do
    [ -s "$work/$1.cub" ] && break
    sleep 0.1
  done
  [ -s "$work/$1.cub" ] || fail "File > Save wrote no $1.cub"
  sleep 0.3
  xdotool windowfocus --sync "$window" 2>/dev/null || true
}

# The first run: a scrambled cube, solved into a walk two twists in, the view dragged.
start_rotix
shot start 1
find_picture start factory "the first start does not show the factory cube"
xdotool key ctrl+o
sleep 1
xdotool type --delay 20 "$work/scrambled.cub"
xdotool key Return
sleep 0.8
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key F12
shot walk-start 2.5
xdotool key Right
sleep 1.5
xdotool key Right
shot walk-two 1.5
[ "$(differing walk-start walk-two)" != 0 ] || fail "the walk did not start"
xdotool mousemove $((pic_x + 125)) $((pic_y + 125)) mousedown 1
xdotool mousemove_relative -- 30 0
xdotool mousemove_relative -- 0 -20 mouseup 1
shot before-quit
crop before-quit "$pic_x" "$pic_y" before-quit-picture
save_cube before
quit_rotix
[ -s "$work/state/rotix/state" ] || fail "no state file in \$XDG_STATE_HOME/rotix/"

# The second run opens where the first one stopped.
start_rotix
shot restarted 1
crop restarted "$pic_x" "$pic_y" restarted-picture
n=$(differing before-quit-picture restarted-picture)
[ "$n" = 0 ] || fail "after a new start $n pixels of the picture differ from those before the quit"
save_cube after
cmp -s "$work/before.cub" "$work/after.cub" || fail "the cube after a new start is not the cube before the quit"
"$cli" render "$work/after.cub" "$work/kept.png" || fail "rotix-cli render of the kept cube"
xdotool key F7
shot start-view
crop start-view "$pic_x" "$pic_y" start-view-picture
n=$(differing start-view-picture kept)
[ "$n" = 0 ] || fail "the kept cube in the start view: $n pixels differ from rotix-cli render"
# The walk goes on: Next turns the cube.
xdotool key Right
shot walked 1.5
crop walked "$pic_x" "$pic_y" walked-picture
[ "$(differing walked-picture kept)" != 0 ] || fail "Next after a new start did not go on with the walk"
quit_rotix
echo "PASS: quit and a new start keep the cube, its view and the walk; the kept cube is what rotix-cli renders"
