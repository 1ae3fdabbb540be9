#!/usr/bin/env bash
# Measures syncing against a Radicale server on 127.0.0.1: the first upload of N items (default
# 1000) against a plain loop of N conditional PUTs, the first download of M items (default 10000)
# against one calendar-query REPORT, the event loop's longest stall and the memory it takes, the
# same download into a window, and how soon a change reaches the server. Builds optimised into
# build-bench/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/radicale.sh
upload=${1:-1000}
download=${2:-10000}

bash scripts/setup.sh --test
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench --parallel "$(nproc)" --target sync_probe >/dev/null

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
root=$work/collections/collection-root/test
mkdir -p "$root/big"
printf '%s' '{"C:supported-calendar-component-set": "VTODO", "D:displayname": "Big", "tag": "VCALENDAR"}' \
    > "$root/big/.Radicale.props"
# The big list is written straight into the server's folder: uploading it would take minutes.
/usr/bin/python3 - "$root/big" "$download" <<'PY'
import sys, uuid
folder, count = sys.argv[1], int(sys.argv[2])
for n in range(count):
    uid = str(uuid.uuid4())
    with open(f"{folder}/{uid}.ics", "w", newline="") as item:
        item.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\nBEGIN:VTODO\r\n"
                   f"UID:{uid}\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:Item {n}\r\n"
                   f"X-APPLE-SORT-ORDER:{n}\r\nEND:VTODO\r\nEND:VCALENDAR\r\n")
PY
cp -r "$root/big" "$root/window"
start_radicale "$work"
base=http://127.0.0.1:$port/test
device() { /usr/bin/python3 tests/caldav/other_device.py "http://test:secret@127.0.0.1:$port/test/$1/" "${@:2}"; }
device up make Up
device floor make Floor
device change make Change

mkdir -p build-bench/runtime && chmod 700 build-bench/runtime
export XDG_RUNTIME_DIR=$PWD/build-bench/runtime QT_QPA_PLATFORM=offscreen
probe=./build-bench/bench/sync_probe
$probe upload "$base/up/" test secret "$upload" "$base/floor/"
$probe download "$base/big/" test secret
$probe change "$base/change/" test secret
$probe window "$base/window/" test secret
