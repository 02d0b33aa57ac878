#!/usr/bin/env bash
# The optimal search measured from the command line:
#  1. building the table (in a fresh cache folder) and its size, and loading it;
#  2. solve --optimal on random-state cubes (seeds 1..N): median and max time per cube,
#     the distribution of the lengths, the cubes looked at per second;
#  3. Debian's rubiks_optimal (package rubiks, quarter turns) on the first K of the same
#     cubes, each capped: compare times, not lengths; its table build is not counted;
#  4. one-shot `solve --short` with the cache present and without, next to a C++
#     hello-world (hyperfine, medians).
# Usage: bench/optimal_bench.sh path/to/rotix-cli [cubes 20] [rubiks cubes 3] [cap s 120] [table large|small]
# OPTIMAL_BENCH_CACHE=folder reuses (or fills) that cache folder instead of a fresh one.
set -euo pipefail
cli=$(realpath "${1:?usage: optimal_bench.sh path/to/rotix-cli [cubes] [rubiks cubes] [cap s] [table]}")
cubes=${2:-20}
rubiks=${3:-3}
cap=${4:-120}
table=${5:-large}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cache=${OPTIMAL_BENCH_CACHE:-$work/cache}
export XDG_CACHE_HOME=$cache
echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"

# 1. The table: a cube one turn from solved needs it, and takes no search to speak of.
echo UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB >"$work/solved.txt"
"$cli" apply --facelets "$work/solved.txt" R >"$work/one.txt"
file=$cache/rotix/optimal-$table.bin
present=$([ -f "$file" ] && echo yes || echo no)
start=$(date +%s.%N)
"$cli" solve --optimal --table "$table" "$work/one.txt" >/dev/null
end=$(date +%s.%N)
if [ "$present" = no ]; then
  echo "table $table: built and saved in $(echo "$end - $start" | bc) s"
fi
start=$(date +%s.%N)
"$cli" solve --optimal --table "$table" "$work/one.txt" >/dev/null
end=$(date +%s.%N)
echo "table $table: $(du -m "$file" | cut -f1) MB on disk, loaded and checked in $(echo "$end - $start" | bc) s"

# 2. Random-state cubes, one process each (the load above is part of every time).
for seed in $(seq "$cubes"); do
  "$cli" scramble --random-state --seed "$seed" --facelets >"$work/cube$seed.txt"
  start=$(date +%s.%N)
  "$cli" solve --optimal --table "$table" --progress --notation "$work/cube$seed.txt" >"$work/out$seed.txt" \
    2>"$work/err$seed.txt"
  end=$(date +%s.%N)
  length=$(wc -w <"$work/out$seed.txt")
  rate=$(grep -o '[0-9.]* M cubes/s' "$work/err$seed.txt" | tail -1 || true)
  echo "$seed $(echo "$end - $start" | bc) $length" >>"$work/times.txt"
  echo "cube $seed: $length turns in $(echo "$end - $start" | bc) s ($rate)"
done
python3 - "$work/times.txt" <<'PY'
import collections, statistics, sys
rows = [line.split() for line in open(sys.argv[1])]
times = [float(r[1]) for r in rows]
lengths = collections.Counter(int(r[2]) for r in rows)
print(f"rotix-cli solve --optimal: {len(times)} cubes, median {statistics.median(times):.2f} s, "
      f"max {max(times):.2f} s, mean {statistics.mean(times):.2f} s")
print("lengths: " + ", ".join(f"{n} turns x{lengths[n]}" for n in sorted(lengths)))
PY

# 3. rubiks_optimal: the time from entering the cube to its first solution, capped.
if command -v rubiks_optimal >/dev/null && [ "$rubiks" -gt 0 ]; then
  for seed in $(seq "$rubiks"); do
    python3 - "$work/cube$seed.txt" "$cap" "$seed" <<'PY'
import subprocess, sys, time, select
# Facelet string (U R F D L B) to the cubie notation of its manual page.
EDGES = [(7,19),(5,10),(1,46),(3,37),(28,25),(32,16),(34,52),(30,43),(23,12),(21,41),(48,14),(50,39)]
CORNERS = [(8,20,9),(2,11,45),(0,47,36),(6,38,18),(29,15,26),(27,24,44),(33,42,53),(35,51,17)]
f = open(sys.argv[1]).read().strip()
cube = " ".join("".join(f[i] for i in p) for p in EDGES + CORNERS)
cap, seed = float(sys.argv[2]), sys.argv[3]
p = subprocess.Popen(["rubiks_optimal"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
# Its prompt ends without a line end: the cube goes in at once and the clock starts when
# the prompt's line comes out, which is when the cube is read.
p.stdin.write(cube + "\n"); p.stdin.flush()
start = time.time()
line = ""
while "enter cube" not in line:
    line = p.stdout.readline()
tables = time.time() - start
start = time.time()
found = None
while time.time() - start < cap:
    ready, _, _ = select.select([p.stdout], [], [], 1.0)
    if not ready:
        continue
    line = p.stdout.readline()
    if "q*" in line:
        found = time.time() - start
        break
p.kill()
if found is None:
    print(f"rubiks_optimal cube {seed}: no solution within {cap:.0f} s (its tables took {tables:.0f} s)")
else:
    print(f"rubiks_optimal cube {seed}: first solution after {found:.1f} s: {line.strip()} (tables {tables:.0f} s)")
PY
  done
fi

# 4. One-shot solve --short: cache present, then built in every process.
cat >"$work/hello.cpp" <<'CPP'
#include <iostream>
int main() { std::cout << "Hello, world\n"; }
CPP
g++ -std=c++20 -O2 -o "$work/hello" "$work/hello.cpp"
"$cli" solve --short "$work/cube1.txt" >/dev/null
hyperfine -N --warmup 5 --runs 40 --export-json "$work/short.json" \
  "$work/hello" "$cli solve --short $work/cube1.txt" >/dev/null 2>&1
hyperfine --warmup 2 --runs 10 --prepare "rm -rf $work/empty" --export-json "$work/cold.json" \
  "XDG_CACHE_HOME=$work/empty $cli solve --short $work/cube1.txt" >/dev/null 2>&1
python3 - "$work/short.json" "$work/cold.json" <<'PY'
import json, statistics, sys
warm = json.load(open(sys.argv[1]))["results"]
cold = json.load(open(sys.argv[2]))["results"][0]
hello = statistics.median(warm[0]["times"]) * 1000
short = statistics.median(warm[1]["times"]) * 1000
built = statistics.median(cold["times"]) * 1000
print(f"hello-world median {hello:.2f} ms")
print(f"rotix-cli solve --short, cache present: median {short:.2f} ms (ratio {short / hello:.2f})")
print(f"rotix-cli solve --short, tables built: median {built:.2f} ms")
PY
