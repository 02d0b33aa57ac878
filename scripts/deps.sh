#!/usr/bin/env bash
# Installs the Debian packages a task needs, only those that are missing.
# Usage: deps.sh program   (to build and run Rotix)
#        deps.sh test      (also the tests, the benchmarks and the install check)
set -euo pipefail
program=(build-essential cmake pkg-config qt6-base-dev libgl-dev qt6-translations-l10n x11-utils
         fonts-dejavu-core libpng-dev libjpeg-dev)
test=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool imagemagick xclip
      libx11-dev desktop-file-utils hyperfine clang libclang-rt-14-dev time rubiks)
case "${1:-test}" in
  program) packages=("${program[@]}") ;;
  test) packages=("${program[@]}" "${test[@]}") ;;
  *) echo "deps.sh: unknown task '$1' (program or test)" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
