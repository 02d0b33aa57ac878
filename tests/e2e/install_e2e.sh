#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks the installed programs: rotix-cli runs
# and renders from there, the desktop entry is valid, and the window program started from a
# read-only copy quits by Ctrl+Q without a message, its settings under XDG_CONFIG_HOME.
# Usage: install_e2e.sh <build dir>. Exit 77 means the window part was skipped (no X server).
set -uo pipefail

build=${1:?usage: install_e2e.sh <build dir>}
work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  chmod -R u+w "$work" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || fail "cmake --install: $(cat "$work/install.log")"

version=$("$prefix/bin/rotix-cli" --version) || fail "installed rotix-cli --version"
[[ $version =~ ^rotix-cli\ [0-9]+\.[0-9]+$ ]] || fail "unexpected version line '$version'"
"$prefix/bin/rotix-cli" scramble --seed 5 >"$work/cube.cub" || fail "installed rotix-cli scramble"
"$prefix/bin/rotix-cli" render "$work/cube.cub" "$work/cube.png" || fail "installed rotix-cli render"
[ "$(head -c 4 "$work/cube.png" | tail -c 3)" = PNG ] || fail "render wrote no PNG"

desktop=$prefix/share/applications/rotix.desktop
[ -f "$desktop" ] || fail "no desktop entry installed"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop entry does not validate"
fi
for size in 48 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/rotix.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  if command -v identify >/dev/null; then
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "icon $icon has the wrong size"
  fi
done

# The window part needs an X server and xdotool.
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "skipped: no X server (Xvfb did not start)"; exit 77; }
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb

# A read-only copy, as an installation in a system folder the user cannot write.
cp -r "$prefix" "$work/readonly"
chmod -R a-w "$work/readonly"
export XDG_CONFIG_HOME=$work/config
export HOME=$work/home
mkdir -p "$HOME"
"$work/readonly/bin/rotix" >"$work/rotix.log" 2>&1 &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Rotix' | head -n1)
[ -n "$window" ] || fail "the main window did not appear"
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key ctrl+q

# A message at exit would hold the program open.
for _ in $(seq 100); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then
  xdotool search --name . getwindowname %@ 2>/dev/null | sed 's/^/window: /'
  fail "rotix did not exit after Ctrl+Q"
fi
wait "$app_pid"
status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "rotix exited with $status: $(cat "$work/rotix.log")"
[ -f "$XDG_CONFIG_HOME/rotix/rotix.INI" ] || fail "no settings file under \$XDG_CONFIG_HOME/rotix"
grep -q '^\[Default Language\]' "$XDG_CONFIG_HOME/rotix/rotix.INI" || fail "the settings file lacks its sections"
[ ! -e "$work/readonly/bin/rotix.INI" ] || fail "a settings file appeared beside the read-only program"
echo "install check passed"
