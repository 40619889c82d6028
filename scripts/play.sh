#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game; without any,
# a match on the first map against five bots starts.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DKORVEL_TESTS=OFF -DKORVEL_BENCH=OFF >/dev/null
cmake --build build -j2
exec build/game/korvel "$@"
