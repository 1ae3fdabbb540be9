#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need.
# Does nothing (and asks no registry) when they are all present.
set -euo pipefail

packages=(
    cmake g++ make pkg-config clang-format libbenchmark-dev
    qt6-base-dev qt6-qpa-plugins libgl-dev
    nlohmann-json3-dev libical-dev qtkeychain-qt6-dev
    fonts-liberation2 fonts-noto-color-emoji
    poppler-utils desktop-file-utils appstream dpkg-dev libqt6svg6
    xvfb x11-utils openbox dbus-daemon at-spi2-core python3-pyatspi strace
    python3-radicale xandikos python3-caldav gnome-keyring openssl
)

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
