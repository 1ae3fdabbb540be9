#!/usr/bin/env bash
# Photographs the program with a small sample list under a virtual X display.
# Usage: scripts/screenshot.sh OUTPUT.png [SCALE] [LANGUAGE]   (needs xvfb, x11-utils and
# imagemagick). LANGUAGE is a code such as de, pt_BR or ar; without it, the LANGUAGE variable's,
# else the desktop's.
set -euo pipefail
output=$(realpath "$1")
scale=${2:-1}
[[ -n ${3:-} ]] && export LANGUAGE=$3
program=$(realpath "$(dirname "$0")/../build/checklist")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

cd "$work"
cat > checklist.json <<'LIST'
{"0": {"text": "Milk", "checked": true}, "1": {"text": "Eggs", "checked": false},
 "2": {"text": "Bread", "checked": true}, "3": {"text": "Call the plumber", "checked": false},
 "4": {"text": "Return library books", "checked": false}}
LIST

display=:$((200 + RANDOM % 500))
Xvfb "$display" -screen 0 $((1280 * scale))x$((800 * scale))x24 -nolisten tcp >/dev/null 2>&1 &
export DISPLAY=$display XDG_RUNTIME_DIR=$work QT_SCALE_FACTOR=$scale
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

"$program" >/dev/null 2>&1 &
for _ in $(seq 50); do
    window=$(xwininfo -name Checklist 2>/dev/null | awk '/Window id:/ {print $4}') && [[ -n $window ]] && break
    sleep 0.1
done
sleep 1
import -window "$window" "$output"
echo "$output"
