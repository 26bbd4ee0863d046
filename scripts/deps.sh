#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the game and the tests need,
# only those that are missing. Works as root or as a user with sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev fonts-dejavu-core libgl1-mesa-dri
  libvorbis-dev libcairo2-dev zlib1g-dev
  googletest libgtest-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick sox openbox
  # the Korean glyphs of the sound's message box, which SDL draws with X's fonts
  xfonts-baekmuk
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
