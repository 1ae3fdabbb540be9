#!/usr/bin/env bash
# Asks the program for its help and version from a terminal with no display at all: each must
# print, write nothing to stderr and exit 0.
set -euo pipefail
program=$1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

ask() {
    local expected=$1
    shift
    if ! "$program" "$@" >"$work/out" 2>"$work/err"; then
        echo "checklist $* failed:" >&2
        cat "$work/err" >&2
        exit 1
    fi
    if [[ -s $work/err ]]; then
        echo "checklist $* wrote to stderr:" >&2
        cat "$work/err" >&2
        exit 1
    fi
    if ! grep -qF -- "$expected" "$work/out"; then
        echo "checklist $* printed no \"$expected\":" >&2
        cat "$work/out" >&2
        exit 1
    fi
}

ask "Usage: $program [options] [FILE]" --help
ask "--add <text>" --help
ask "--print" --help
ask "--add <text>" --add Milk --help
ask "The list file, made at the first change" -h
ask "Checklist 1." --version
ask "Checklist 1." -v
