#!/usr/bin/env bash
# Shares one list between two folders with two Syncthing instances talking over 127.0.0.1 only,
# and in each of ROUNDS rounds (default 5) adds items on both sides at the same moment through
# the program's own store. Afterwards every item must be in the synced list or, where Syncthing
# kept a conflict copy, in that copy, which the program offers back to the user. Needs syncthing
# (installed if missing).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
per_side=20
writer=$PWD/build/tests/list_writer
[[ -x $writer ]] || bash scripts/build.sh >/dev/null
command -v syncthing >/dev/null || apt-get install -y -qq --no-install-recommends syncthing >/dev/null

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
base=$((30000 + RANDOM % 20000))
for side in a b; do
    syncthing generate --home="$work/home_$side" --no-default-folder >"$work/generate_$side" 2>&1
    mkdir -p "$work/list_$side/.stfolder"
done
python3 - "$work" "$base" <<'PY'
import re, sys, xml.etree.ElementTree as ET
work, base = sys.argv[1], int(sys.argv[2])
ids = {s: re.search(r'Device ID: (\S+)', open(f'{work}/generate_{s}').read()).group(1) for s in 'ab'}
ports = {'a': (base, base + 1), 'b': (base + 2, base + 3)}
for me, other in (('a', 'b'), ('b', 'a')):
    path = f'{work}/home_{me}/config.xml'
    tree = ET.parse(path)
    root = tree.getroot()
    options = root.find('options')
    for name in ('listenAddress', 'globalAnnounceServer'):
        for element in options.findall(name):
            options.remove(element)
    ET.SubElement(options, 'listenAddress').text = f'tcp://127.0.0.1:{ports[me][0]}'
    for name, value in [('globalAnnounceEnabled', 'false'), ('localAnnounceEnabled', 'false'),
                        ('relaysEnabled', 'false'), ('natEnabled', 'false'),
                        ('startBrowser', 'false'), ('urAccepted', '-1'),
                        ('crashReportingEnabled', 'false'), ('autoUpgradeIntervalH', '0')]:
        element = options.find(name)
        if element is None:
            element = ET.SubElement(options, name)
        element.text = value
    root.find('gui').find('address').text = f'127.0.0.1:{ports[me][1]}'
    device = ET.SubElement(root, 'device', id=ids[other], name=other, compression='metadata',
                           introducer='false', skipIntroductionRemovals='false', introducedBy='')
    ET.SubElement(device, 'address').text = f'tcp://127.0.0.1:{ports[other][0]}'
    folder = ET.SubElement(root, 'folder', id='list', label='list', path=f'{work}/list_{me}',
                           type='sendreceive', rescanIntervalS='10', fsWatcherEnabled='true',
                           fsWatcherDelayS='1', ignorePerms='false', autoNormalize='true')
    for side in (me, other):
        ET.SubElement(folder, 'device', id=ids[side], introducedBy='')
    ET.SubElement(folder, 'maxConflicts').text = '100'
    tree.write(path)
PY
for side in a b; do
    syncthing serve --home="$work/home_$side" --no-browser --no-restart --no-upgrade \
        >"$work/syncthing_$side.log" 2>&1 &
done
for _ in $(seq 60); do grep -q "Established secure connection" "$work/syncthing_a.log" && break; sleep 0.5; done

# Waits until both folders hold the same list and it has stayed so for a few seconds.
settle() {
    local same=0
    for _ in $(seq 120); do
        if cmp -s "$work/list_a/checklist.json" "$work/list_b/checklist.json"; then
            ((++same >= 6)) && return 0
        else
            same=0
        fi
        sleep 0.5
    done
    echo "the two folders did not agree within a minute" >&2
    return 1
}

for ((round = 1; round <= rounds; round++)); do
    (cd "$work/list_a" && "$writer" "a$round-" "$per_side") &
    (cd "$work/list_b" && "$writer" "b$round-" "$per_side") &
    wait %3 %4
    settle
done

python3 - "$work" "$rounds" "$per_side" <<'PY'
import glob, json, sys
work, rounds, per_side = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
written = {f'{side}{r}-{n}' for side in 'ab' for r in range(1, rounds + 1) for n in range(per_side)}
texts = lambda path: {item['text'] for item in json.load(open(path)).values()}
in_list = texts(f'{work}/list_a/checklist.json')
copies = sorted(glob.glob(f'{work}/list_a/checklist.sync-conflict-*.json'))
in_copies = set().union(*(texts(path) for path in copies)) - in_list
lost = written - in_list - in_copies
print(f'{rounds} rounds, {len(written)} items added on two synced machines at the same moments:')
print(f'  in the synced list: {len(written & in_list)}; only in one of {len(copies)} conflict '
      f'copies, offered back: {len(in_copies & written)}; lost: {len(lost)}')
sys.exit(1 if lost else 0)
PY
