#!/usr/bin/env bash
# Kills a process that saves continuously with SIGKILL at random moments, COUNT times (default
# 1000), and checks after each kill that the file is one whole version and that nothing is left
# beside it once the program's start-up has run.
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-1000}
saver=$PWD/build/tests/save_loop
[[ -x $saver ]] || bash scripts/build.sh >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
size=200000
head -c "$size" /dev/zero | tr '\0' a > first
{ head -c "$size" /dev/zero; head -c 1000 /dev/zero; } | tr '\0' b > second
cp first list

for ((kill = 1; kill <= count; kill++)); do
    "$saver" list "$size" &
    sleep "0.0$((RANDOM % 30))"
    kill -9 $! 2>/dev/null || true
    wait $! 2>/dev/null || true
    if ! cmp -s list first && ! cmp -s list second; then
        echo "kill $kill: the file is neither version ($(stat -c %s list) bytes)" >&2
        exit 1
    fi
    "$saver" list "$size" start
    leftovers=$(ls -A | grep -v -x -e first -e second -e list || true)
    if [[ -n $leftovers ]]; then
        echo "kill $kill: left beside the file after start-up: $leftovers" >&2
        exit 1
    fi
done
echo "$count kills, each leaving one whole version and nothing beside it"
