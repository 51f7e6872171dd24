#!/usr/bin/env bash
# Installs what is missing, builds Debug with AddressSanitizer and UndefinedBehaviorSanitizer into
# build/debug, and runs every test. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
# Each step says when it starts, counted from the start of the run.
started=$SECONDS
step() { printf '[test.sh %d:%02d] %s\n' $(((SECONDS - started) / 60)) $(((SECONDS - started) % 60)) "$*"; }
step "installing what is missing"
tools/install-deps.sh
step "checking the format"
tools/check-format.sh

# Build jobs: one per 2 GiB of memory (the job pool's size, cmake/Velmora.cmake), at most Ninja's default
# of two more than the cores. The Release build of the run at the end, with the benchmarks (built there
# so that they stay compilable, and run from there), goes alongside the sanitizer builds and tests on a
# quarter of them: it then fills the cores they leave idle (links, the last units, the test runs' tails)
# instead of running on its own at the end, and the builds together stay in the budget.
build_jobs=$(($(awk '/^MemTotal:/ { print $2 }' /proc/meminfo) / 1024 / 2048))
if [ "$build_jobs" -gt $(($(nproc) + 2)) ]; then build_jobs=$(($(nproc) + 2)); fi
if [ "$build_jobs" -lt 2 ]; then build_jobs=2; fi
release_jobs=$((build_jobs / 4 > 0 ? build_jobs / 4 : 1))
release_log=$(mktemp)
(cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null &&
  exec ninja -C build/release -j "$release_jobs" velmora velmora_benchmarks) >"$release_log" 2>&1 &
release_pid=$!
trap 'kill "$release_pid" 2>/dev/null || true; rm -f "$release_log"' EXIT
# The jobs the sanitizer builds may take while the Release build still runs.
sanitizer_jobs() {
  if kill -0 "$release_pid" 2>/dev/null; then echo $((build_jobs - release_jobs)); else echo "$build_jobs"; fi
}

# Sanitizer reports need line tables only (-g1): full debug info makes these builds slower and larger.
step "building Debug with AddressSanitizer and UndefinedBehaviorSanitizer (build/debug)"
cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=address,undefined \
  -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DVELMORA_BENCHMARKS=OFF >/dev/null
cmake --build build/debug -j "$(sanitizer_jobs)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The threaded tests of these suites also run under ThreadSanitizer, which cannot share a build with
# ASan: each suite's `<suite>_threaded_tests` holds the test files its CMakeLists names THREADED, those
# whose cases run code on more than one thread; every other case runs under ASan below.
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=thread -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DVELMORA_BENCHMARKS=OFF >/dev/null
tsan_suites=(engine platform foundation persistence app online monetization)
tsan_targets=$(printf 'velmora_%s_threaded_tests ' "${tsan_suites[@]}")
# The tests leave most cores idle (processes starting, frames waiting on workers): the ThreadSanitizer
# build starts under them at a low priority and on half the jobs, and is finished on all of them after.
tsan_log=$(mktemp)
# shellcheck disable=SC2086
(exec nice -n 10 ninja -C build/tsan -j $(($(sanitizer_jobs) / 2 > 0 ? $(sanitizer_jobs) / 2 : 1)) $tsan_targets) \
  >"$tsan_log" 2>&1 &
tsan_build_pid=$!
trap 'kill "$release_pid" "$tsan_build_pid" 2>/dev/null || true; rm -f "$release_log" "$tsan_log"' EXIT
step "running the tests (ThreadSanitizer build alongside)"
ctest --test-dir build/debug --output-on-failure -j "$(nproc)"
if kill -0 "$tsan_build_pid" 2>/dev/null; then
  kill "$tsan_build_pid" 2>/dev/null || true
fi
wait "$tsan_build_pid" 2>/dev/null || true
step "finishing the ThreadSanitizer build (build/tsan)"
# shellcheck disable=SC2086
cmake --build build/tsan -j "$(sanitizer_jobs)" --target $tsan_targets
# What is left of the Release build takes every job now: Ninja's job count is fixed when it starts, and on a
# quarter of the jobs its last units would run alone for minutes. Ninja stops its running compiles and keeps
# what it finished.
if kill -0 "$release_pid" 2>/dev/null; then
  kill "$release_pid" 2>/dev/null || true
  wait "$release_pid" 2>/dev/null || true
  (exec ninja -C build/release -j "$build_jobs" velmora velmora_benchmarks) >>"$release_log" 2>&1 &
  release_pid=$!
fi
# The fuzz targets (tools/fuzz.sh; clang's libFuzzer, its own tree build/fuzz holding only the libraries
# they link) build alongside the threaded suites' run, at a low priority.
fuzz_log=$(mktemp)
(FUZZ_JOBS=$((build_jobs / 4 > 0 ? build_jobs / 4 : 1)) exec nice -n 10 tools/fuzz.sh 0) >"$fuzz_log" 2>&1 &
fuzz_build_pid=$!
trap 'kill "$release_pid" "$fuzz_build_pid" 2>/dev/null || true; rm -f "$release_log" "$tsan_log" "$fuzz_log"' EXIT
step "running the threaded suites under ThreadSanitizer"
# Each suite runs as four shards at once (the app's, whose cases are the longest, as eight); a failing
# shard's whole output is printed.
tsan_logs=$(mktemp -d)
tsan_pids=()
for suite in "${tsan_suites[@]}"; do
  shards=4
  if [ "$suite" = app ]; then shards=8; fi
  for ((shard = 0; shard < shards; shard++)); do
    GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard TSAN_OPTIONS="halt_on_error=1 suppressions=$PWD/tools/tsan.supp" \
      "build/tsan/$suite/velmora_${suite}_threaded_tests" --gtest_brief=1 \
      >"$tsan_logs/$suite.$shard.log" 2>&1 &
    tsan_pids+=("$!:$suite.$shard")
  done
done
tsan_failed=0
for entry in "${tsan_pids[@]}"; do
  if ! wait "${entry%%:*}"; then
    echo "ThreadSanitizer run ${entry#*:} failed:" >&2
    cat "$tsan_logs/${entry#*:}.log" >&2
    tsan_failed=1
  fi
done
rm -rf "$tsan_logs"
if [ $tsan_failed -ne 0 ]; then exit 1; fi
echo "ThreadSanitizer suites passed: ${tsan_suites[*]}"

# Each fuzz target for a few seconds, four at a time: one that no longer builds or crashes at once fails.
step "running each fuzz target for a few seconds (build/fuzz)"
if ! wait "$fuzz_build_pid"; then
  echo "The fuzz targets' build failed:" >&2
  cat "$fuzz_log" >&2
  exit 1
fi
FUZZ_JOBS=$build_jobs FUZZ_PARALLEL=4 tools/fuzz.sh 5

step "waiting for the Release build (build/release)"
if ! wait "$release_pid"; then
  echo "The Release build of build/release failed:" >&2
  cat "$release_log" >&2
  exit 1
fi

# The README's run command, on a fresh data folder, as a new player would start the game.
run_data=$(mktemp -d)
trap 'rm -rf "$run_data" "$release_log"' EXIT
step "running the game headless"
./run.sh --headless --frames 300 --data-dir "$run_data"

# Each benchmark once, briefly, so one that no longer reaches the scene it measures (it reports an error
# then, and Google Benchmark still exits 0) or crashes fails the run.
step "running each benchmark once (build/release)"
for bench in build/release/bench/*Bench; do
  if ! bench_out=$("$bench" --benchmark_min_time=0.01 2>&1) || grep -q 'ERROR OCCURRED' <<<"$bench_out"; then
    echo "The benchmark $bench failed:" >&2
    echo "$bench_out" >&2
    exit 1
  fi
done
step "done"
