#!/usr/bin/env bash
# Configures, builds and tests the tree of one of CMakePresets.json's presets: the whole check (the check
# test preset, which ./test.sh runs) brings up the ThreadSanitizer and Release trees this way, alongside
# the debug tree's own tests. The build runs at a low priority, so those tests keep their pace.
#   tools/check-tree.sh PRESET [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
jobs=()
if [ -n "${2:-}" ]; then jobs=(-j "$2"); fi
cmake --preset "$preset" >/dev/null
nice -n 10 cmake --build --preset "$preset" "${jobs[@]}"
ctest --preset "$preset"
