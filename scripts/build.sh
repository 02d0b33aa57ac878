#!/usr/bin/env bash
# Configures and builds into build/ (Release with assertions off).
# Usage: build.sh program   (rotix and rotix-cli only, no test libraries needed)
#        build.sh test      (everything: programs, tests and benchmarks)
set -euo pipefail
cd "$(dirname "$0")/.."
task=${1:-test}
bash scripts/deps.sh "$task"
if [ "$task" = program ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DROTIX_BUILD_BENCHMARKS=OFF >/dev/null
else
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DROTIX_BUILD_BENCHMARKS=ON >/dev/null
fi
cmake --build build -j"$(nproc)"
