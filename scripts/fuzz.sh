#!/usr/bin/env bash
# Fuzzes a reader with libFuzzer for the given number of seconds (default 600): the checklist
# file's (default) or the server answers' (sync_answers_fuzzer).
# New inputs go to build-fuzz/corpus-NAME; crashes are written to build-fuzz/ as crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
target=${2:-checklist_file_fuzzer}
case $target in
    checklist_file_fuzzer) seeds=../fuzz/corpus ;;
    sync_answers_fuzzer) seeds=../fuzz/corpus_sync ;;
    *) echo "unknown fuzzer: $target" >&2; exit 2 ;;
esac

bash scripts/setup.sh
command -v clang++ >/dev/null || apt-get install -y -qq --no-install-recommends clang libclang-rt-dev
cmake -S . -B build-fuzz -DCHECKLIST_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target "$target"
mkdir -p "build-fuzz/corpus-$target"
cd build-fuzz
"./fuzz/$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=4096 \
    -print_final_stats=1 "corpus-$target" "$seeds"
