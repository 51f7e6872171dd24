#!/usr/bin/env bash
# Installs what is missing, builds Release into build/release and starts the game with the given flags.
# Without a display it runs the headless demo.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target velmora
args=("$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  has_headless=0
  for a in "${args[@]}"; do [ "$a" = "--headless" ] && has_headless=1; done
  if [ $has_headless -eq 0 ]; then args=(--headless "${args[@]}"); fi
fi
exec build/release/app/velmora --resources "$PWD/resources" "${args[@]}"
