# Runs a command with an unlocked gnome-keyring on the current (private) session bus.
set -eu
HOME=$(mktemp -d)
XDG_RUNTIME_DIR=$(mktemp -d)
export HOME XDG_RUNTIME_DIR
printf 'test' | gnome-keyring-daemon --unlock --components=secrets >/dev/null
"$@"
status=$?
rm -rf "$HOME" "$XDG_RUNTIME_DIR"
exit $status
