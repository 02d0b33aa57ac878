# Shared by the end-to-end scripts: a virtual X server and the program started in a fresh
# folder. Source it after setting `rotix`; it sets work, DISPLAY, app_pid and window.
# Exits 77 (skipped) where the tools or the X server are missing.

for tool in Xvfb xdotool import compare convert xclip; do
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
  # ROTIX_E2E_KEEP=DIR keeps the screenshots of a failed run for a look.
  [ -n "${ROTIX_E2E_KEEP:-}" ] && cp "$work"/*.png "$ROTIX_E2E_KEEP"/ 2>/dev/null
  exit 1
}

# Xvfb picks a free display itself and reports its number.
Xvfb -displayfd 5 -screen 0 "${ROTIX_E2E_SCREEN:-1024x768x24}" -nolisten tcp \
  5>"$work/display" 2>"$work/xvfb.log" &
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
# The cube kept on quit too: a run never reads or writes the user's state folder.
export XDG_STATE_HOME="$work/state"
# The widget tests run offscreen; these need the real X connection.
export QT_QPA_PLATFORM=xcb

# start_rotix: the program in a fresh folder, so the settings file beside it lands there.
start_rotix() {
  mkdir -p "$work/app"
  cp "$rotix" "$work/app/rotix"
  (cd "$work/app" && exec ./rotix) >"$work/rotix.log" 2>&1 &
  app_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Rotix' | head -n1)
  [ -n "$window" ] || fail "the main window did not appear"
  xdotool windowfocus --sync "$window" 2>/dev/null || true
}

shot() {  # shot NAME [SECONDS]: a screenshot of the whole screen after a pause
  sleep "${2:-0.6}"
  import -window root "$work/$1.png" || fail "screenshot $1"
}
crop() {  # crop SHOT X Y OUT [SIDE]: the square at screen point X, Y (250 pixels a side)
  convert "$work/$1.png" -crop "${5:-250}x${5:-250}+$2+$3" +repage "$work/$4.png"
}
differing() {  # differing A B: number of pixels that differ between two pictures
  compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1
}
