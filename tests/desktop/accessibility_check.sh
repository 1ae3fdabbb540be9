#!/usr/bin/env bash
# Starts the program under a virtual X display with the accessibility bus, and lets
# accessibility_tree.py read and operate it as a screen reader would.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

cd "$work"
printf '%s' '{"0": {"text": "Milk", "checked": true}, "1": {"text": "Eggs", "checked": false}}' \
    > checklist.json

display=:$((200 + RANDOM % 500))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >"$work/log" 2>&1 &
export DISPLAY=$display XDG_RUNTIME_DIR=$work XDG_DATA_HOME=$work
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
# A window manager gives the keyboard to a new window and back to the main one, as on a desktop.
openbox >>"$work/log" 2>&1 &

# The buses and the program talk a lot on their own; that is shown only when the check fails.
if ! dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >>"$2" 2>&1 &
    sleep 1
    QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$0" >>"$2" 2>&1 &
    /usr/bin/python3 "$1" Checklist
' "$program" "$here/accessibility_tree.py" "$work/log" 2>>"$work/log"; then
    cat "$work/log" >&2
    exit 1
fi
