#!/usr/bin/env bash
# Two hostile maps against the map loader, each played for one pass in its own copy of the program
# folder: "many" holds OBJECTS objects whose texture is not the first object's (every one of them
# names the same bitmap), "solid" holds SOLID objects of a 32 x 32 texture whose .info claims a
# solid block of 511 x 511 cells. Prints for each the exit status, peak memory, wall time and the
# game's last words.
# Usage: bench/hostile_maps.sh [OBJECTS] [SOLID]   (defaults: 30000 and 3000)
set -euo pipefail
cd "$(dirname "$0")/.."
objects=${1:-30000}
solid=${2:-3000}
game=build/game
maptool=build/tools/maptool
[ -x "$game/korvel" ] && [ -x "$maptool" ] || { echo "build the game first: cmake --build build" >&2; exit 1; }
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
cp -r "$game" "$work/game"
folder="$work/game"

# A map of a header, one swap point and COUNT object records of folder/file, laid out row by row.
write_map() {
  local name=$1 count=$2 first=$3 rest=$4 passable=$5 fixed=$6
  {
    printf '%d,0\r\n"pristav.bmp","boj1.xm"\r\n' "$count"
    printf '0,1,"concrete_1x1.bmp",0,0,False,"SwapPoint",False,False,0,False,1000,False,True,True,1,1,"ID_OBJECT"\r\n'
    awk -v n="$count" -v first="$first" -v rest="$rest" -v passable="$passable" -v fixed="$fixed" 'BEGIN {
      for (i = 1; i <= n; i++) {
        split(i == 1 ? first : rest, t, "/")
        x = fixed ? -320 : (i % 400) * 32; y = fixed ? -320 : int(i / 400) * 32
        printf "%d,%s,\"%s.bmp\",%d,%d,False,\"\",False,False,0,False,1000,False,%s,True,1,1,\"ID_OBJECT\"\r\n",
               i, t[1], t[2], x, y, passable
      }
    }'
  } >"$work/$name.txt"
  "$maptool" pack "$work/$name.txt" "$folder/mapy/$name.vks"
}

mkdir -p "$folder/gfx/textures/9"
cp "$folder/gfx/textures/1/concrete_1x1.bmp" "$folder/gfx/textures/9/wall.bmp"
printf '0,511,511\r\n32,32\r\n' >"$folder/gfx/textures/9/wall.info"

write_map many "$objects" 1/concrete_1x1 1/concrete_4x2 True 0
write_map solid "$solid" 9/wall 9/wall False 1

for map in many solid; do
  set +e
  /usr/bin/time -v "$folder/korvel" --headless --fixed-step --map "$map" --frames 1 \
    >"$work/$map.out" 2>"$work/$map.time"
  status=$?
  set -e
  rss=$(grep 'Maximum resident set size' "$work/$map.time" | awk '{print $NF}')
  wall=$(grep 'Elapsed (wall clock)' "$work/$map.time" | awk '{print $NF}')
  size=$(stat -c %s "$folder/mapy/$map.vks")
  said=$(grep -v -e '^\s' -e '^Command' "$work/$map.time" | tail -n 1 || true)
  printf '%-6s %6d bytes of map  exit %-3s peak %8d KiB  wall %s  %s\n' "$map" "$size" "$status" "$rss" "$wall" "$said"
done
