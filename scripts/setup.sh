#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs every Debian package that building, running and testing Brindle needs.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-image-formats-plugins
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libqt6svg6
  libsqlite3-dev sqlite3
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-noto-color-emoji fonts-league-spartan fonts-comfortaa fonts-noto-cjk fonts-noto-core
  gettext
  desktop-file-utils libglib2.0-bin
  xvfb xauth x11-apps x11-utils imagemagick xdotool openbox python3 python3-xlib
  dbus dbus-bin at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  qt6-wayland xwayland python3-gi sway grim libwayland-bin
  kwin-wayland kwin-style-breeze plasma-wayland-protocols libwayland-dev libxkbcommon-dev
  sway grim libwayland-bin
  mutter libmutter-11-dev pipewire wireplumber gstreamer1.0-pipewire gstreamer1.0-plugins-base
  gir1.2-gstreamer-1.0
  orca speech-dispatcher dconf-gsettings-backend dconf-service procps
  dpkg-dev file lintian appstream reuse
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
