#!/usr/bin/env bash
# Keyboard focus comes back to the main window after its dialogs: a real window on a virtual
# X server with no window manager to hand the focus on, driven by key presses only. After a
# cube that cannot be solved is accepted in the entry dialog, F12 works at once.
# Usage: focus_e2e.sh <rotix binary> <rotix-cli binary>. Exit 77 means skipped.
set -uo pipefail

rotix=${1:?usage: focus_e2e.sh <rotix> <rotix-cli>}
cli=${2:?usage: focus_e2e.sh <rotix> <rotix-cli>}
source "$(dirname "$0")/xsession.sh"

"$cli" scramble --twists 0 >"$work/factory.cub" || fail "rotix-cli scramble"
factory=$("$cli" facelets "$work/factory.cub") || fail "rotix-cli facelets"
# The edge between the Top and the Front flipped: right counts and centres, no solution.
flipped="${factory:0:7}${factory:19:1}${factory:8:11}${factory:7:1}${factory:20}"

start_rotix
eval "$(xdotool getwindowgeometry --shell "$window")"
window_shot() {  # window_shot NAME: the main window's area of the screen
  shot "$1" "${2:-0.6}"
  convert "$work/$1.png" -crop "300x480+$X+$Y" +repage "$work/$1-window.png"
}

# The entry dialog takes the flipped cube by Ctrl+V; OK asks, Yes accepts.
printf '%s' "$flipped" | xclip -selection clipboard 2>/dev/null
xdotool key ctrl+n
sleep 1
[ "$(xdotool search --onlyvisible --classname rotix | wc -l)" -gt 1 ] || fail "Ctrl+N opened no dialog"
xdotool key ctrl+v
sleep 0.5
xdotool key Return
sleep 0.8
xdotool key Return
window_shot accepted 1
# No click, no window focus from outside: F12 must reach the main window by itself.
xdotool key F12
window_shot after-f12 1.5
[ "$(differing accepted-window after-f12-window)" != 0 ] ||
  fail "F12 right after accepting a cube that cannot be solved did nothing"

# The same after the About box and the speed dialog, both closed by Escape: F1 twists.
for menu_key in "h a" "f a"; do
  xdotool key alt+${menu_key% *}
  sleep 0.5
  xdotool key ${menu_key#* }
  sleep 0.8
  [ "$(xdotool search --onlyvisible --classname rotix | wc -l)" -gt 1 ] ||
    fail "alt+${menu_key% *} ${menu_key#* } opened no dialog"
  xdotool key Escape
  window_shot before-twist 0.8
  xdotool key F1
  window_shot after-twist 1.5
  [ "$(differing before-twist-window after-twist-window)" != 0 ] ||
    fail "F1 after the dialog of alt+${menu_key% *} ${menu_key#* } did nothing"
done
xdotool key ctrl+x
echo "PASS: F12 and F1 reach the main window right after the entry dialog's question, the About box and the speed dialog"
