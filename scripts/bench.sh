#!/usr/bin/env bash
# Builds optimised into build-bench/ and runs the benchmarks; extra arguments go to Google
# Benchmark (for example --benchmark_filter=open).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh --test
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench --parallel "$(nproc)" --target checklist_bench open_probe
mkdir -p build-bench/runtime && chmod 700 build-bench/runtime
XDG_RUNTIME_DIR=$PWD/build-bench/runtime ./build-bench/bench/checklist_bench \
    --benchmark_counters_tabular=true "$@" 2> >(grep -v propagateSizeHints >&2)
