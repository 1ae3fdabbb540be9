#!/usr/bin/env bash
# Kills a sync at random moments, COUNT times (default 200), while both sides keep changing: each
# round adds an item to the list file and one on the "other device", starts a sync and kills it with
# SIGKILL within 0.2 s, mostly in the middle of it. Then it syncs to the end and checks that
# every item of both sides is on both sides exactly once. Runs Radicale on 127.0.0.1.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/radicale.sh
count=${1:-200}
runner=$PWD/build/tests/sync_runner
device=$PWD/tests/caldav/other_device.py
[[ -x $runner ]] || bash scripts/build.sh >/dev/null

work=$(mktemp -d)
[[ -z ${KEEP:-} ]] || echo "working in $work"
trap 'kill $(jobs -p) 2>/dev/null || true; [[ -n ${KEEP:-} ]] || rm -rf "$work"' EXIT
mkdir -p "$work/collections/collection-root/test" "$work/list" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
start_radicale "$work"
url=http://127.0.0.1:$port/test/list/
phone=http://test:secret@127.0.0.1:$port/test/list/
/usr/bin/python3 "$device" "$phone" make List
export XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen
cd "$work/list"
"$runner" "$url" test secret "Here start"

for ((round = 1; round <= count; round++)); do
    /usr/bin/python3 "$device" "$phone" add "Phone $round" >/dev/null
    # Added to the file as another writer would, so that it is there even if the sync dies at once.
    /usr/bin/python3 - "Here $round" <<'PY'
import json, sys
items = json.load(open("checklist.json"))
items[str(max(map(int, items), default=-1) + 1)] = {"text": sys.argv[1], "checked": False}
json.dump(items, open("checklist.json", "w"), indent=4)
PY
    "$runner" "$url" test secret &
    sleep "0.$(printf %03d $((RANDOM % 200)))"
    kill -9 $! 2>/dev/null || true
    wait $! 2>/dev/null || true
done
"$runner" "$url" test secret
"$runner" "$url" test secret

/usr/bin/python3 - "$count" "$phone" "$device" <<'PY'
import collections, json, subprocess, sys
count, phone, device = int(sys.argv[1]), sys.argv[2], sys.argv[3]
expected = ["Here start"] + [f"Here {n}" for n in range(1, count + 1)] + [f"Phone {n}" for n in range(1, count + 1)]
server = collections.Counter(item["text"] for item in json.loads(subprocess.check_output(["/usr/bin/python3", device, phone, "list"])))
local = collections.Counter(item["text"] for item in json.load(open("checklist.json")).values())
for side, seen in (("server", server), ("list", local)):
    missing = [text for text in expected if seen[text] == 0]
    twice = [text for text, n in seen.items() if n > 1]
    extra = [text for text in seen if text not in expected]
    if missing or twice or extra:
        sys.exit(f"{side}: missing {missing[:10]}, more than once {twice[:10]}, unknown {extra[:10]}")
print(f"{count} kills during syncs: all {len(expected)} items on both sides, each once")
PY
