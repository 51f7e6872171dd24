#!/usr/bin/env bash
# Installs what is missing, checks the format of every C++ file and runs the check workflow of
# CMakePresets.json: it configures and builds the debug tree (Debug with AddressSanitizer and
# UndefinedBehaviorSanitizer, build/debug), and its test run holds every check: the debug tree's tests,
# and alongside them the ThreadSanitizer tree's threaded suites (build/tsan), the Release tree's headless
# run and benchmarks (build/release) and a few seconds of each fuzz target (build/fuzz), each of which
# builds its tree first. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
tools/check-format.sh
# One test process per core; the builds the test run starts size themselves by the job pool.
CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)} exec cmake --workflow --preset check
