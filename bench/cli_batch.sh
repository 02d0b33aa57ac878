#!/usr/bin/env bash
# Cubes per second of `rotix-cli solve --batch` with --short and with --best, on
# random-state cubes (every state equally likely, seeds 1..COUNT). Each form runs a few
# times over the whole file; the median is reported. The time includes building the
# short solver's tables, which a batch pays once.
# Usage: bench/cli_batch.sh path/to/rotix-cli [COUNT [RUNS [CUBES.txt]]]
# Making the cubes takes one process per cube (about a tenth of a second each, spread over
# the cores); pass CUBES.txt to keep them (made when missing, reused when present).
set -euo pipefail
cli=$(realpath "${1:?usage: cli_batch.sh path/to/rotix-cli [COUNT [RUNS [CUBES.txt]]]}")
count=${2:-10000}
runs=${3:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cubes=${4:-$work/cubes.txt}

if [[ ! -s $cubes ]]; then
  echo "making $count random-state cubes..." >&2
  seq "$count" | xargs -P "$(nproc)" -I{} "$cli" scramble --random-state --seed {} --facelets \
    >"$work/unsorted.txt"
  # xargs finishes in any order; the solving does not care, but a kept file should not vary.
  sort "$work/unsorted.txt" >"$cubes"
fi
lines=$(wc -l <"$cubes")

for form in --short --best; do
  rates=()
  for run in $(seq "$runs"); do
    start=$(date +%s%N)
    status=0
    "$cli" solve --batch "$form" "$cubes" >"$work/out.txt" || status=$?
    end=$(date +%s%N)
    if [[ $status -ne 0 || $(wc -l <"$work/out.txt") -ne $lines ]]; then
      echo "solve --batch $form failed (exit $status)" >&2
      exit 1
    fi
    rates+=("$(( lines * 1000000000 / (end - start) ))")
  done
  median=$(printf '%s\n' "${rates[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  echo "solve --batch $form: median $median cubes/s over $runs runs of $lines cubes ($(nproc) cores; runs: ${rates[*]})"
done
