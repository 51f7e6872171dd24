#!/usr/bin/env bash
# Measures what the game's window costs against a bare SDL program that only presents a 540x960 frame at
# the same rate, both in one run under the same Xvfb display: CPU (% of one core) and peak resident memory
# of each, and their ratio.
#   tools/window-cost.sh [SECONDS] [FPS]      (defaults: 20 s after 5 s of warm-up, 120 fps)
# The game runs from a fresh data folder (its first stage's tutorial), or from VELMORA_DATA_DIR's copy.
# Extra environment, such as SDL_FRAMEBUFFER_ACCELERATION=1, applies to both programs. The game is built in
# VELMORA_BUILD_DIR as it is configured, or else in build/release, configured as a Release build.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
fps=${2:-120}
warmup=5
if ! command -v Xvfb >/dev/null; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get install -y -qq xvfb >/dev/null
fi
work=$(mktemp -d)
display=":$((90 + RANDOM % 100))"
cleanup() {
  kill "${xvfb_pid:-}" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
build=${VELMORA_BUILD_DIR:-build/release}
if [ -z "${VELMORA_BUILD_DIR:-}" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target velmora >/dev/null
# shellcheck disable=SC2046
cc -O2 -o "$work/bare-presenter" tools/bare-presenter.c $(pkg-config --cflags --libs sdl2)
Xvfb "$display" -screen 0 600x1000x24 >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1

ticks=$(getconf CLK_TCK)
# Prints "CPU% RSS-MiB" of the process over the measured seconds, after the warm-up.
measure() {
  local pid=$1 start_ticks end_ticks rss peak=0
  sleep "$warmup"
  start_ticks=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  for ((i = 0; i < seconds; i++)); do
    sleep 1
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    if [ "$rss" -gt "$peak" ]; then peak=$rss; fi
  done
  end_ticks=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  awk -v t=$((end_ticks - start_ticks)) -v hz="$ticks" -v s="$seconds" -v rss="$peak" \
    'BEGIN { printf "%.1f %.1f\n", 100 * t / hz / s, rss / 1024 }'
}

DISPLAY=$display "$work/bare-presenter" "$fps" $((warmup + seconds + 2)) &
bare_pid=$!
read -r bare_cpu bare_rss < <(measure "$bare_pid")
kill "$bare_pid" 2>/dev/null || true
wait "$bare_pid" 2>/dev/null || true

mkdir -p "$work/data"
if [ -n "${VELMORA_DATA_DIR:-}" ]; then cp -a "$VELMORA_DATA_DIR/." "$work/data/"; fi
DISPLAY=$display "$build/app/velmora" --resources "$PWD/resources" --data-dir "$work/data" \
  >"$work/game.log" 2>&1 &
game_pid=$!
read -r game_cpu game_rss < <(measure "$game_pid")
kill -TERM "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true

printf '%-16s %8s %10s\n' program "CPU %" "RSS MiB"
printf '%-16s %8s %10s\n' "bare presenter" "$bare_cpu" "$bare_rss"
printf '%-16s %8s %10s\n' velmora "$game_cpu" "$game_rss"
awk -v g="$game_cpu" -v b="$bare_cpu" -v gr="$game_rss" -v br="$bare_rss" \
  'BEGIN { printf "ratio            %7.2fx %9.2fx\n", (b > 0 ? g / b : 0), (br > 0 ? gr / br : 0) }'
