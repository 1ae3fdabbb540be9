#!/usr/bin/env bash
# Runs ROUNDS rounds (default 100) of three processes adding items to one list at the same time,
# each through the program's own store, and checks after each round that no item is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-100}
per_writer=30
writer=$PWD/build/tests/list_writer
[[ -x $writer ]] || bash scripts/build.sh >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
saves=0
for ((round = 1; round <= rounds; round++)); do
    rm -rf "$work/list" && mkdir "$work/list" && cd "$work/list"
    for prefix in a b c; do "$writer" "$prefix" "$per_writer" & done
    wait
    found=$(python3 -c 'import json; print(len({v["text"] for v in json.load(open("checklist.json")).values()}))')
    if ((found != 3 * per_writer)); then
        echo "round $round: $found of $((3 * per_writer)) items in the file" >&2
        exit 1
    fi
    saves=$((saves + 3 * per_writer))
    cd - >/dev/null
done
echo "$rounds rounds, $saves racing saves by 3 processes, items lost: 0"
