#!/usr/bin/env bash
# Cost of one rotix-cli process next to a C++ hello-world, measured side by side with
# hyperfine: ten rounds of short batches that alternate between the two commands, so a
# change in the machine's load falls on both; medians over all runs compared.
# Usage: bench/cli_process_cost.sh path/to/rotix-cli [runs per round]
set -euo pipefail
cli=$(realpath "${1:?usage: cli_process_cost.sh path/to/rotix-cli [runs]}")
runs=${2:-40}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/hello.cpp" <<'CPP'
#include <iostream>
int main() { std::cout << "Hello, world\n"; }
CPP
g++ -std=c++20 -O2 -o "$work/hello" "$work/hello.cpp"
"$cli" scramble --seed 7 >"$work/cube.cub"

for round in $(seq 10); do
  hyperfine -N --warmup 5 --runs "$runs" --export-json "$work/round$round.json" \
    "$work/hello" "$cli solve --best $work/cube.cub" >/dev/null 2>&1
done
python3 - "$work"/round*.json <<'PY'
import json, statistics, sys
hello, cli = [], []
for name in sys.argv[1:]:
    results = json.load(open(name))["results"]
    hello += results[0]["times"]
    cli += results[1]["times"]
hello, cli = statistics.median(hello) * 1000, statistics.median(cli) * 1000
print(f"hello-world median {hello:.2f} ms")
print(f"rotix-cli solve --best median {cli:.2f} ms")
print(f"ratio {cli / hello:.2f}")
PY
