#!/usr/bin/env bash
# Measures syncing against servers on 127.0.0.1. Builds optimised into build-bench/.
#
#   sync_bench.sh [UPLOAD [DOWNLOAD [ITEMS [RUNS]]]]
#   sync_bench.sh --nothing-to-do [ITEMS [RUNS]]
#
# Against Radicale: the first upload of UPLOAD items (default 1000) against a plain loop of as many
# conditional PUTs, the first download of DOWNLOAD items (default 10000) against one calendar-query
# REPORT, the event loop's longest stall and the memory it takes, the same download into a window,
# and how soon a change reaches the server. Then the syncs with nothing to do (alone with
# --nothing-to-do): the requests of one on Radicale, Xandikos and sabre/dav; on sabre/dav with ITEMS
# items (default 10000) against one PROPFIND; and on Radicale with ITEMS items, the server refusing
# the sync token once, against one listing without a token. Medians of RUNS runs (default 5), each
# against a bare listing asked just before. These go through tests/caldav/fault_proxy.py, which
# tells the requests made and refuses the token.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/radicale.sh
first=yes
if [[ ${1:-} == --nothing-to-do ]]; then
    first=no
    shift
    items=${1:-10000}
    runs=${2:-5}
else
    upload=${1:-1000}
    download=${2:-10000}
    items=${3:-10000}
    runs=${4:-5}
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
# Items written straight into a server's storage, as uploading them would take minutes:
#   fill files FOLDER COUNT           Radicale's folder of a task list
#   fill sqlite DATABASE LIST COUNT   sabre/dav's database, the task list named LIST
fill() {
    $python - "$@" <<'PY'
import hashlib, sqlite3, sys, time, uuid
def items(count):
    for n in range(count):
        uid = str(uuid.uuid4())
        yield uid, ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\nBEGIN:VTODO\r\n"
                    f"UID:{uid}\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:Item {n}\r\n"
                    f"X-APPLE-SORT-ORDER:{n}\r\nEND:VTODO\r\nEND:VCALENDAR\r\n")
if sys.argv[1] == "files":
    for uid, text in items(int(sys.argv[3])):
        with open(f"{sys.argv[2]}/{uid}.ics", "w", newline="") as item:
            item.write(text)
else:
    database = sqlite3.connect(sys.argv[2])
    (calendar,) = database.execute("SELECT id FROM calendars WHERE uri = ?", (sys.argv[3],)).fetchone()
    now = int(time.time())
    database.executemany(
        "INSERT INTO calendarobjects (calendardata, uri, calendarid, lastmodified, etag, size,"
        " componenttype) VALUES (?, ?, ?, ?, ?, ?, 'VTODO')",
        ((text.encode(), f"{uid}.ics", calendar, now, hashlib.md5(text.encode()).hexdigest(),
          len(text.encode())) for uid, text in items(int(sys.argv[4]))))
    database.commit()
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
    fill files "$root/$1" "$2"
}
if [[ $first == yes ]]; then
    radicale_list big "$download"
    cp -r "$root/big" "$root/window"
fi
radicale_list token "$items"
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
device "http://test:secret@127.0.0.1:$sabre/dav.php/calendars/test/big/" make big
fill sqlite "$work/sabre/db.sqlite" big "$items"

printf 'Radicale: '
$probe quiet "http://127.0.0.1:$radicale_proxy/test/quiet/" test secret
printf 'Xandikos: '
$probe quiet "http://127.0.0.1:$xandikos_proxy/user/calendars/quiet/" "" ""
printf 'sabre/dav: '
$probe quiet "http://127.0.0.1:$sabre_proxy/dav.php/calendars/test/quiet/" test secret
printf 'sabre/dav: '
$probe idle "http://127.0.0.1:$sabre_proxy/dav.php/calendars/test/big/" test secret "$runs"
printf 'Radicale: '
$probe token "http://127.0.0.1:$radicale_proxy/test/token/" test secret "$runs"
