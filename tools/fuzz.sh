#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# into build/fuzz, then runs each for SECONDS (default 600; 0 only builds) from its seeds in
# tests/fuzz/corpus/<target>/ (new inputs go to build/fuzz/corpus/<target>/, crashing ones to
# build/fuzz/crashes/). Prints each target's time, runs and crashes; exits non-zero if any crashed.
#   tools/fuzz.sh [SECONDS] [TARGET-REGEX]
#   FUZZ_JOBS: build jobs (default 2); FUZZ_PARALLEL: targets run at once (default 1, one after another)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
pattern=${2:-.}
tree=build/fuzz
cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O1 -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DVELMORA_SANITIZE=address,undefined -DVELMORA_FUZZ=ON -DVELMORA_BENCHMARKS=OFF \
  >/dev/null
if ! ninja -C "$tree" -j "${FUZZ_JOBS:-2}" velmora_fuzz >"$tree/fuzz-build.log" 2>&1; then
  cat "$tree/fuzz-build.log" >&2
  exit 1
fi
if [ "$seconds" -eq 0 ]; then exit 0; fi
mkdir -p "$tree/crashes"
targets=$(find "$tree/tests/fuzz" -maxdepth 1 -type f -executable -name 'fuzz_*' -printf '%f\n' | sort |
  grep -E "$pattern")

# One target's run; its row of the table goes to <target>.row, its exit status to <target>.status.
run() {
  local target=$1 seeds=tests/fuzz/corpus/${1#fuzz_} corpus=$tree/corpus/${1#fuzz_} started=$SECONDS status=0
  mkdir -p "$corpus" "$seeds"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$tree/tests/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$tree/crashes/$target-" "$corpus" "$seeds" >"$tree/$target.log" 2>&1 || status=$?
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$tree/$target.log" | tail -1)
  printf '%-36s %8d %12s %8d\n' "$target" $((SECONDS - started)) "${runs:-?}" $((status != 0)) >"$tree/$target.row"
  echo "$status" >"$tree/$target.status"
}

running=0
for target in $targets; do
  if [ "$running" -ge "${FUZZ_PARALLEL:-1}" ]; then
    wait -n
    running=$((running - 1))
  fi
  run "$target" &
  running=$((running + 1))
done
wait
printf '%-36s %8s %12s %8s\n' target seconds runs crashes
failed=0
for target in $targets; do
  cat "$tree/$target.row"
  if [ "$(cat "$tree/$target.status")" -ne 0 ]; then
    failed=1
    echo "--- $target (build/fuzz/$target.log):" >&2
    tail -n 60 "$tree/$target.log" >&2
  fi
done
exit $failed
