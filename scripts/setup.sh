#!/usr/bin/env bash
# Installs the Debian 12 packages that building and running need; with --test, also those that
# only the tests use (virtual displays, the screen-reader bus, CalDAV servers, a keyring).
# Does nothing (and asks no registry) when they are all present.
set -euo pipefail

packages=(
    cmake g++ make pkg-config clang-format libbenchmark-dev ccache
    qt6-base-dev qt6-qpa-plugins qt6-wayland libgl-dev libqt6svg6
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    nlohmann-json3-dev libical-dev qtkeychain-qt6-dev
    fonts-liberation2 fonts-noto-color-emoji
    desktop-file-utils appstream dpkg-dev
)
test_packages=(
    poppler-utils xvfb x11-utils openbox weston dbus-daemon at-spi2-core python3-pyatspi strace
    xdotool imagemagick qt6ct qt6-gtk-platformtheme
    python3-radicale xandikos python3-caldav php-cli php-sqlite3 php-sabre-dav
    gnome-keyring openssl
)
[[ ${1:-} == --test ]] && packages+=("${test_packages[@]}")

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
