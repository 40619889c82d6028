#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game; without any,
# a match on the first map against five bots starts.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DKORVEL_TESTS=OFF -DKORVEL_BENCH=OFF >/dev/null
cmake --build build -j2
# Until the main menu arrives, the game starts straight into a match unless told otherwise.
if [ $# -eq 0 ]; then
  set -- --map sklad --bots 5 --level prumer
fi
exec build/game/korvel "$@"
