#!/usr/bin/env bash
# Starts the program on a headless Weston of its own, with no X display to fall back on, and
# reads from the Wayland protocol log what the window told the compositor: its title and size.
# Every other line the program writes to stderr is a warning, and fails the check.
set -euo pipefail
program=$1
work=$(mktemp -d)
chmod 700 "$work"
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

unset DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$work XDG_DATA_HOME=$work/data WAYLAND_DISPLAY=checklist-test
weston --no-config --backend=headless-backend.so --idle-time=0 --socket="$WAYLAND_DISPLAY" \
    >"$work/weston.log" 2>&1 &
for _ in $(seq 100); do [[ -S $work/$WAYLAND_DISPLAY ]] && break; sleep 0.1; done
if [[ ! -S $work/$WAYLAND_DISPLAY ]]; then
    cat "$work/weston.log" >&2
    exit 1
fi

cd "$work"
WAYLAND_DEBUG=client "$program" >"$work/out" 2>"$work/err" &
# The window is shown once its first buffer is committed after the compositor's configure.
first_frame() {
    awk '/create_buffer/ { made = 1 } made && /wl_surface@[0-9]+\.commit\(\)/ { shown = 1; exit }
         END { exit !shown }' "$work/err"
}
for _ in $(seq 200); do first_frame && break; sleep 0.1; done
if ! first_frame; then
    echo "the window showed no frame within 20 s; weston said:" >&2
    cat "$work/weston.log" >&2
    exit 1
fi
# A warning may come a little after the first frame (the accessibility bridge, the theme), and
# counts as much: the program is heard out for a second more.
sleep 1
kill %2

title=$(grep -o 'xdg_toplevel@[0-9]*\.set_title("[^"]*")' "$work/err" | tail -1 || true)
geometry=$(grep -o 'set_window_geometry([0-9, ]*)' "$work/err" | tail -1 || true)
warnings=$(grep -v '^\[[0-9. ]*\] ' "$work/err" || true)
if [[ $title != *'set_title("Checklist")' ]]; then
    echo "the window's title was not Checklist: ${title:-none set}; weston said:" >&2
    cat "$work/weston.log" >&2
    exit 1
fi
# 600 x 500, within the frame Qt draws around it on Wayland.
read -r width height < <(sed -E 's/.*\([0-9]+, [0-9]+, ([0-9]+), ([0-9]+)\)/\1 \2/' <<<"$geometry")
if ((width < 600 || width > 640 || height < 500 || height > 540)); then
    echo "the window is ${width:-?} x ${height:-?}, not 600 x 500 in its frame" >&2
    exit 1
fi
if [[ -n $warnings ]]; then
    echo "the program warned on Wayland:" >&2
    echo "$warnings" >&2
    exit 1
fi
echo "on Wayland: title Checklist, ${width} x ${height} with its frame, no warning"
