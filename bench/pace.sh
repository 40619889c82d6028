#!/usr/bin/env bash
# The pace of matches: seven bots and the idle local player on every map, headless with the fixed
# step, to ten frags. Prints a table per map and level: the game time the leader took to reach ten
# frags (or "-" when nobody did before the level's time limit), the leader's frags, all frags,
# deaths and deaths by falling, and the longest any bot stood within 96 px of one spot.
# The games run one after another at low priority (nice 10), each at most as long as its level's
# limit, so a whole table costs a few CPU minutes per map.
# Usage: bench/pace.sh [--maps A,B] [LEVEL[,LEVEL...]] [SEED]
#   defaults: every map, levels smrtak, prumer and american, seed 1
set -euo pipefail
cd "$(dirname "$0")/.."
maps=()
if [ "${1:-}" = "--maps" ]; then maps=(--maps "$2"); shift 2; fi
IFS=, read -r -a levels <<< "${1:-smrtak,prumer,american}"
seed=${2:-1}

# Game minutes a level may take: the top of its target, after which the table shows "-".
limit_minutes() {
  case $1 in
    smrtak) echo 4 ;;
    prumer) echo 6 ;;
    *) echo 15 ;;
  esac
}

printf '%-9s %-9s %8s %7s %6s %7s %6s %12s\n' map level "to 10" leader frags deaths falls "longest still"
for level in "${levels[@]}"; do
  passes=$(( $(limit_minutes "$level") * 6000 ))
  nice -n 10 bench/bot_matches.sh --passes "$passes" --frag-limit 10 --bots 7 --jobs 1 --small-screen \
    "${maps[@]}" "$level" "$seed" |
    # One line at a time, so each row shows as soon as its game ends.
    while IFS= read -r line; do awk '{
      decided = ($6 == "true")
      for (i = 1; i <= NF; i++) {
        if ($i == "after") passes = $(i + 1)
        if ($i == "leader") leader = $(i + 1)
        if ($i == "deaths" && $(i - 1) != "fall") deaths = $(i + 1)
        if ($i == "frags") frags = $(i + 1)
        if ($i == "fall") falls = $(i + 2)
        if ($i == "still") still = $(i + 1)
      }
      time = decided ? sprintf("%d:%02d", int(passes / 6000), int(passes % 6000 / 100)) : "-"
      printf "%-9s %-9s %8s %7d %6d %7d %6d %10.1f s\n", $1, $2, time, leader, frags, deaths, falls, still
    }' <<< "$line"; done
done
