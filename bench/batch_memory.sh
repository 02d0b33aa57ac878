#!/usr/bin/env bash
# Peak memory (maximum resident set, GNU time) of rotix-cli solve --batch on large inputs:
# 10 MB of empty lines, 10 MB of lines that are no facelet string, a 1 GiB sparse file (one
# line of NUL bytes) and 2000 scrambled cubes. The batch streams, so every figure must stay
# under 50 MB; the script fails otherwise. Median of three runs.
# Usage: bench/batch_memory.sh [path/to/rotix-cli]
set -euo pipefail
cli=${1:-$(dirname "$0")/../build/rotix-cli}
limit_kb=$((50 * 1024))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v /usr/bin/time >/dev/null || { echo "needs GNU time (Debian package 'time')" >&2; exit 2; }

head -c $((10 * 1024 * 1024)) /dev/zero | tr '\0' '\n' > "$work/newlines-10MB"
# yes ends by a broken pipe once head has enough.
(yes 'this is not a facelet string, nor is it anything else a cube could be' || true) |
  head -c $((10 * 1024 * 1024)) > "$work/junk-10MB"
truncate -s 1G "$work/sparse-1GiB"
for seed in $(seq 1 2000); do "$cli" scramble --seed "$seed" --facelets; done > "$work/cubes-2000"

median() { sort -n | sed -n 2p; }
status=0
printf '%-16s %-8s %12s %10s\n' input solver "peak (MB)" "time (s)"
for input in newlines-10MB junk-10MB sparse-1GiB cubes-2000; do
  for solver in "" --short; do
    [ "$input" = cubes-2000 ] || [ -z "$solver" ] || continue
    peaks=() times=()
    for run in 1 2 3; do
      /usr/bin/time -f '%M %e' -o "$work/time" "$cli" solve --batch $solver "$work/$input" \
        >/dev/null || true
      # The last line: GNU time puts a line about the exit status before it.
      read -r kb seconds < <(tail -1 "$work/time")
      peaks+=("$kb") times+=("$seconds")
    done
    kb=$(printf '%s\n' "${peaks[@]}" | median)
    seconds=$(printf '%s\n' "${times[@]}" | median)
    printf '%-16s %-8s %12.1f %10s\n' "$input" "${solver:-layers}" "$(awk -v kb="$kb" 'BEGIN { print kb / 1024 }')" "$seconds"
    [ "$kb" -lt "$limit_kb" ] || { echo "  over 50 MB" >&2; status=1; }
  done
done
exit $status
