#!/usr/bin/env bash
# Measures syncing against servers on 127.0.0.1. Builds optimised into build-bench/.
#
#   sync_bench.sh [UPLOAD [DOWNLOAD]]
#   sync_bench.sh --nothing-to-do
#
# Against Radicale: the first upload of UPLOAD items (default 1000) against a plain loop of as many
# conditional PUTs, the first download of DOWNLOAD items (default 10000) against one calendar-query
# REPORT, the event loop's longest stall and the memory it takes, the same download into a window,
# and how soon a change reaches the server. Then the syncs with nothing to do (alone with
# --nothing-to-do): the requests of one on Radicale, Xandikos and sabre/dav, through
# tests/caldav/fault_proxy.py, which tells the requests made.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/radicale.sh
first=yes
if [[ ${1:-} == --nothing-to-do ]]; then
    first=no
else
    upload=${1:-1000}
    download=${2:-10000}
fi

bash scripts/setup.sh --test
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench --parallel "$(nproc)" --target sync_probe >/dev/null

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
python=/usr/bin/python3
tools=$PWD/tests/caldav

free_port() {
    $python -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}
wait_for() {
    for _ in $(seq 200); do
        $python -c "import socket; socket.create_connection(('127.0.0.1', $1))" 2>/dev/null && return
        sleep 0.1
    done
    echo "nothing answers on port $1" >&2
    return 1
}
# A fault proxy in front of the server on port $1; sets $proxy.
start_proxy() {
    proxy=$(free_port)
    $python "$tools/fault_proxy.py" "$proxy" "$1" &
    wait_for "$proxy"
}
# Each starts its server with its data in folder $1 and sets $port.
start_xandikos() {
    port=$(free_port)
    /usr/bin/xandikos --defaults -d "$1" -l 127.0.0.1 -p "$port" >/dev/null 2>&1 &
    wait_for "$port"
}
start_sabre() {
    mkdir -p "$1"
    php "$tools/sabre/setup.php" "$1" test secret
    port=$(free_port)
    (cd "$1" && SABRE_DATA=$1 exec php -S "127.0.0.1:$port" "$tools/sabre/server.php" \
        >/dev/null 2>&1) &
    wait_for "$port"
}
# Items written straight into Radicale's folder of a task list, $1, as uploading them would take
# minutes: $2 of them.
fill() {
    $python - "$@" <<'PY'
import sys, uuid
for n in range(int(sys.argv[2])):
    uid = str(uuid.uuid4())
    with open(f"{sys.argv[1]}/{uid}.ics", "w", newline="") as item:
        item.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\nBEGIN:VTODO\r\n"
                   f"UID:{uid}\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:Item {n}\r\n"
                   f"X-APPLE-SORT-ORDER:{n}\r\nEND:VTODO\r\nEND:VCALENDAR\r\n")
PY
}
device() { $python "$tools/other_device.py" "$@"; }

mkdir -p build-bench/runtime && chmod 700 build-bench/runtime
export XDG_RUNTIME_DIR=$PWD/build-bench/runtime QT_QPA_PLATFORM=offscreen
probe=./build-bench/bench/sync_probe

root=$work/collections/collection-root/test
radicale_list() {
    mkdir -p "$root/$1"
    printf '%s' "{\"C:supported-calendar-component-set\": \"VTODO\", \"D:displayname\": \"$1\", \"tag\": \"VCALENDAR\"}" \
        > "$root/$1/.Radicale.props"
    fill "$root/$1" "$2"
}
if [[ $first == yes ]]; then
    radicale_list big "$download"
    cp -r "$root/big" "$root/window"
fi
start_radicale "$work"
radicale=$port
start_proxy "$radicale"
radicale_proxy=$proxy

if [[ $first == yes ]]; then
    base=http://127.0.0.1:$radicale/test
    for list in up floor change; do device "http://test:secret@127.0.0.1:$radicale/test/$list/" make "$list"; done
    $probe upload "$base/up/" test secret "$upload" "$base/floor/"
    $probe download "$base/big/" test secret
    $probe change "$base/change/" test secret
    $probe window "$base/window/" test secret
fi

start_xandikos "$work/xandikos"
xandikos=$port
start_proxy "$xandikos"
xandikos_proxy=$proxy
start_sabre "$work/sabre"
sabre=$port
start_proxy "$sabre"
sabre_proxy=$proxy

device "http://test:secret@127.0.0.1:$radicale/test/quiet/" make quiet
device "http://127.0.0.1:$xandikos/user/calendars/quiet/" make quiet
device "http://test:secret@127.0.0.1:$sabre/dav.php/calendars/test/quiet/" make quiet

printf 'Radicale: '
$probe quiet "http://127.0.0.1:$radicale_proxy/test/quiet/" test secret
printf 'Xandikos: '
$probe quiet "http://127.0.0.1:$xandikos_proxy/user/calendars/quiet/" "" ""
printf 'sabre/dav: '
$probe quiet "http://127.0.0.1:$sabre_proxy/dav.php/calendars/test/quiet/" test secret
