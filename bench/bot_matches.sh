#!/usr/bin/env bash
# Eight bots on every shipped map, headless with the fixed step (one pass is one logic tick, 100 passes
# a second of play), to the frag limit or the pass limit, whichever comes first. Prints one line per
# map, level and seed: whether the game was decided and after how many passes, then the players'
# deaths, frags and deaths by falling (all players summed), the longest time any bot stayed within
# 96 px of one spot (seconds of game clock), and the lowest point any player reached beside the
# map's bottom (map y grows downwards), and how many ticks any player spent with its body inside a
# solid cell. Two games run at a time (--jobs), each in its own copy of the program folder.
# Usage: bench/bot_matches.sh [--passes N] [--frag-limit N] [--bots N] [--jobs N] [--maps A,B]
#                             [--small-screen] [LEVEL[,LEVEL...]] [SEEDS...]
#   defaults: 90000 passes (15 minutes), frag limit 3, 8 bots, 2 jobs, every map, level smrtak,
#   seeds 1 to 4; --small-screen draws at 160 x 120, which costs a tenth of the time and changes
#   nothing in the rules
# Ten-minute matches that nobody wins, at two levels:
#   bench/bot_matches.sh --passes 60000 --frag-limit 32000 prumer,smrtak 1
set -euo pipefail
cd "$(dirname "$0")/.."
passes=90000
frag_limit=3
bots=8
jobs=2
maps=
small_screen=0
while [ $# -gt 0 ]; do
  case $1 in
    --passes) passes=$2; shift 2 ;;
    --frag-limit) frag_limit=$2; shift 2 ;;
    --bots) bots=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --maps) maps=$2; shift 2 ;;
    --small-screen) small_screen=1; shift ;;
    *) break ;;
  esac
done
IFS=, read -r -a levels <<< "${1:-smrtak}"
shift || true
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1 2 3 4)
game=build/game
[ -x "$game/korvel" ] || { echo "build the game first: cmake --build build" >&2; exit 1; }
if [ -n "$maps" ]; then
  IFS=, read -r -a map_list <<< "$maps"
else
  map_list=()
  for vks in "$game"/mapy/*.vks; do map_list+=("$(basename "$vks" .vks)"); done
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One line of figures from a state dump (one player per line in the dump).
figures() {
  awk '
    function field(key,   at) {
      if (!match($0, "\"" key "\": [-+.0-9e]+")) return ""
      at = substr($0, RSTART, RLENGTH)
      sub(/^[^:]*: /, "", at)
      return at + 0
    }
    /"bottom":/ { bottom = field("bottom") }
    /"gameOver":/ { over = ($0 ~ /"gameOver": true/) ? "true" : "false"; passes = field("passes") }
    /"index":/ {
      deaths += field("deaths"); frags += field("frags"); falls += field("fallDeaths")
      if (field("frags") > leader) leader = field("frags")
      y = field("lowestY"); if (!seen || y > lowest) lowest = y; seen = 1
      if ($0 ~ /"bot": true/ && field("longestStill") > still) still = field("longestStill")
      inside += field("inSolid")
    }
    END {
      printf "gameOver %-5s after %6d passes  leader %3d  deaths %4d frags %4d fall deaths %3d  longest still %6.1f s  lowest y %6.0f (bottom %.0f)  ticks in solid %d\n",
        over, passes, leader, deaths, frags, falls, still / 1000, lowest, bottom, inside
    }' "$1"
}

one() {
  local map=$1 level=$2 seed=$3 folder="$work/$1-$2-$3"
  cp -r "$game" "$folder"
  if [ "$small_screen" -eq 1 ]; then sed -i 's/^w=.*/w=160/; s/^h=.*/h=120/' "$folder/config.cfg"; fi
  "$folder/korvel" --headless --fixed-step --seed "$seed" --map "$map" --bots "$bots" --level "$level" \
    --frag-limit "$frag_limit" --frames "$passes" --dump-state "$folder/state.json" >/dev/null 2>&1 || true
  if [ -s "$folder/state.json" ]; then
    printf '%-10s %-7s seed %-3s %s\n' "$map" "$level" "$seed" "$(figures "$folder/state.json")"
  else
    printf '%-10s %-7s seed %-3s no state written\n' "$map" "$level" "$seed"
  fi
  rm -rf "$folder"
}

for level in "${levels[@]}"; do
  for seed in "${seeds[@]}"; do
    running=0
    for map in "${map_list[@]}"; do
      one "$map" "$level" "$seed" &
      running=$((running + 1))
      if [ "$running" -eq "$jobs" ]; then wait; running=0; fi
    done
    wait
  done
done
