#!/usr/bin/env bash
# Cost of one rotix-cli process next to a C++ hello-world, measured side by side with
# hyperfine (runs alternate between the two commands' batches, medians compared).
# Usage: bench/cli_process_cost.sh path/to/rotix-cli [runs]
set -euo pipefail
cli=$(realpath "${1:?usage: cli_process_cost.sh path/to/rotix-cli [runs]}")
runs=${2:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/hello.cpp" <<'CPP'
#include <iostream>
int main() { std::cout << "Hello, world\n"; }
CPP
g++ -std=c++20 -O2 -o "$work/hello" "$work/hello.cpp"
"$cli" scramble --seed 7 >"$work/cube.cub"

hyperfine -N --warmup 20 --runs "$runs" --export-json "$work/times.json" \
  "$work/hello" "$cli solve --best $work/cube.cub" >/dev/null
python3 - "$work/times.json" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
hello, cli = (r["median"] * 1000 for r in results)
print(f"hello-world median {hello:.2f} ms")
print(f"rotix-cli solve --best median {cli:.2f} ms")
print(f"ratio {cli / hello:.2f}")
PY
