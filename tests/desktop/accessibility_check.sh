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

# Xvfb takes a free display itself and names it once it accepts clients: a number picked here
# could be another test's.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/log" 2>&1 &
read -r number <"$work/display" || true
if [[ -z ${number:-} ]]; then
    echo "Xvfb started no display:" >&2
    cat "$work/log" >&2
    exit 1
fi
export DISPLAY=:$number XDG_RUNTIME_DIR=$work XDG_DATA_HOME=$work
# A window manager gives the keyboard to a new window and back to the main one, as on a desktop.
openbox >>"$work/log" 2>&1 &

# The buses and the program talk a lot on their own; that is shown only when the check fails.
# The program looks for the accessibility bus as it starts, so it starts once the bus is there.
if ! dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >>"$2" 2>&1 &
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null |
            grep -q "boolean true" && break
        sleep 0.1
    done
    QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$0" >>"$2" 2>&1 &
    /usr/bin/python3 "$1" Checklist
' "$program" "$here/accessibility_tree.py" "$work/log" 2>>"$work/log"; then
    cat "$work/log" >&2
    exit 1
fi
