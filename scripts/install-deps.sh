#!/usr/bin/env bash
# Installs the Debian packages the build needs. Idempotent: does nothing when all are present,
# and runs apt-get update only when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libglm-dev nlohmann-json3-dev libbullet-dev librecast-dev libfmt-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # the window, its drawing, text, pictures and sound; Xvfb and Mesa run the windowed tests without a screen
  libsdl2-dev libepoxy-dev libfreetype-dev fonts-dejavu-core libpng-dev libsndfile1-dev libvorbis-dev
  xvfb xauth libgl1-mesa-dri
  ccache
)
# `install-deps.sh fuzz`: also the clang and libFuzzer of the fuzz preset.
if [ "${1:-}" = fuzz ]; then packages+=(clang-16 libclang-rt-16-dev); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
