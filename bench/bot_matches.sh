#!/usr/bin/env bash
# Eight bots of one level on every shipped map, headless with the fixed step, to the frag limit of 3
# or 90 000 passes (15 minutes of game time), whichever comes first. Prints, per map and seed, whether
# the game was decided and after how many passes. Two games run at a time, each in its own copy of
# the program folder.
# Usage: bench/bot_matches.sh [LEVEL] [SEEDS...]   (defaults: smrtak, seeds 1 to 4)
set -euo pipefail
cd "$(dirname "$0")/.."
level=${1:-smrtak}
shift || true
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1 2 3 4)
game=build/game
[ -x "$game/korvel" ] || { echo "build the game first: cmake --build build" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

one() {
  local map=$1 seed=$2 folder="$work/$1-$2"
  cp -r "$game" "$folder"
  "$folder/korvel" --headless --fixed-step --seed "$seed" --map "$map" --bots 8 --level "$level" \
    --frag-limit 3 --frames 90000 --dump-state "$folder/state.json" >/dev/null 2>&1 || true
  local over passes
  over=$(grep -o '"gameOver": [a-z]*' "$folder/state.json" | cut -d' ' -f2)
  passes=$(grep -o '"passes": [0-9]*' "$folder/state.json" | cut -d' ' -f2)
  printf '%-10s seed %-3s %-7s gameOver %-5s after %6s passes\n' "$map" "$seed" "$level" "$over" "$passes"
  rm -rf "$folder"
}

for seed in "${seeds[@]}"; do
  running=0
  for vks in "$game"/mapy/*.vks; do
    one "$(basename "$vks" .vks)" "$seed" &
    running=$((running + 1))
    if [ "$running" -eq 2 ]; then wait; running=0; fi
  done
  wait
done
