#!/usr/bin/env bash
# Fuzzes the checklist reader with libFuzzer for the given number of seconds (default 600).
# New inputs go to build-fuzz/corpus; crashes are written to build-fuzz/ as crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}

bash scripts/setup.sh
command -v clang++ >/dev/null || apt-get install -y -qq --no-install-recommends clang libclang-rt-dev
cmake -S . -B build-fuzz -DCHECKLIST_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target checklist_file_fuzzer
mkdir -p build-fuzz/corpus
cd build-fuzz
./fuzz/checklist_file_fuzzer -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=4096 \
    -print_final_stats=1 corpus ../fuzz/corpus
