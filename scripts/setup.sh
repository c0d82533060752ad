#!/usr/bin/env bash
# Installs what building, running and testing Fizzlebead needs on Debian 12
# and Debian 13.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-private-dev qt6-multimedia-dev qt6-qpa-plugins
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  fonts-wine fonts-dejavu-core fonts-noto-cjk
  qt6-l10n-tools qt6-translations-l10n
  libgtest-dev
  clang-format
  xvfb xdotool imagemagick libx11-dev libxtst-dev
  openbox weston qt6-wayland
  clang libclang-rt-dev
  desktop-file-utils appstream lintian
  dbus-daemon dbus-session-bus-common at-spi2-core libatspi2.0-dev
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  libglib2.0-bin dconf-gsettings-backend dconf-service
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
