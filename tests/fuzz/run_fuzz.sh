#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each (default 60), starting from its corpus under
# tests/fuzz/corpus/; new inputs found go to a scratch copy, never into the sources.
# Usage: run_fuzz.sh [BUILD_TESTS_FUZZ_DIR] [SECONDS]   e.g. run_fuzz.sh build/tests/fuzz 300
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:-$here/../../build/tests/fuzz}" && pwd)
seconds=${2:-60}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for program in "$bin"/fuzz_*; do
  [ -x "$program" ] && [ -f "$program" ] || continue
  name=${program##*/fuzz_}
  mkdir -p "$scratch/$name"
  cp "$here/corpus/$name/"* "$scratch/$name/" 2>/dev/null || true
  echo "== $name: $seconds s"
  if ! (cd "$scratch" && "$program" -max_total_time="$seconds" -seed=1 -max_len=4096 \
        -timeout=10 -artifact_prefix="$bin/crash-$name-" "$scratch/$name" >"$scratch/$name.log" 2>&1); then
    echo "fuzz_$name failed:"; tail -40 "$scratch/$name.log"; status=1
  else
    grep -E "^Done|Done [0-9]+ runs" "$scratch/$name.log" | tail -1 || true
  fi
done
[ -n "$(ls "$bin"/fuzz_* 2>/dev/null)" ] || { echo "no fuzz targets in $bin"; exit 1; }
exit $status
