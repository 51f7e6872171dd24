#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
set -euo pipefail
packages=(
  g++ cmake ninja-build mold pkg-config clang-format clang libclang-rt-dev
  nlohmann-json3-dev libssl-dev zlib1g-dev libfmt-dev
  libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core fonts-noto-color-emoji libstb-dev libimgui-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  tzdata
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
echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
