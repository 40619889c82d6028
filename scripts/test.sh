#!/usr/bin/env bash
# Installs what is missing, builds the game and runs the tests: once as built, once under
# AddressSanitizer and UndefinedBehaviorSanitizer, then fuzzes every reader of outside data.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=2

cmake -S . -B build -DKORVEL_TESTS=ON >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

cmake -S . -B build-asan -DKORVEL_SANITIZE=ON -DKORVEL_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-asan -j"$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$jobs")

# Every reader of outside data under libFuzzer for a short fixed time; a finding fails the run.
scripts/fuzz.sh 30
