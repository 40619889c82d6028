#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) in build-fuzz and runs each for a fixed
# time, seeded from the shipped data; any finding fails the run. First replays fuzz/regressions.
#   scripts/fuzz.sh [seconds per target, default 30] [target names...]
# Seeds come from the data tree and the built program folder (build/game, made by scripts/test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(map texture_info config profile skin language keys records commandline netmessage)

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed; fuzz targets skipped" >&2
  exit 0
fi

jobs=2
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DKORVEL_FUZZ=ON -DKORVEL_TESTS=OFF -DKORVEL_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build build-fuzz --target korvel_fuzz -j"$jobs"

game=build/game
[ -d "$game" ] || game=data
export KORVEL_FUZZ_GAME="$PWD/$game"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The shipped files each target starts from.
seeds() {
  case "$1" in
    map) find "$game/mapy" -name '*.vks' ;;
    texture_info) find "$game/gfx/textures" -name '*.info' ;;
    config) echo "$game/config.cfg" ;;
    profile) echo "$game/skripta/config.cfg" ;;
    skin) find "$game/skripta/skins" -name '*.script' ;;
    language) find "$game/skripta/lang" -name '*.lng' ;;
    keys) echo "$game/skripta/keys.script"; echo "$game/skripta/keymap.txt" ;;
    records) echo "$game/skripta/keys.script"; find "$game/skripta/skins" "$game/gfx/textures/1" -name '*.script' -o -name '*.info' | head -20 ;;
    commandline) find fuzz/seeds/commandline -type f ;;
    netmessage) find fuzz/seeds/netmessage -type f ;;
  esac
}

failed=0
for name in "${targets[@]}"; do
  bin=build-fuzz/fuzz/${name}_fuzz
  corpus=build-fuzz/corpus/$name
  artifacts=build-fuzz/artifacts/$name
  mkdir -p "$corpus" "$artifacts"
  # A folder the data lacks only means fewer seeds.
  { seeds "$name" 2>/dev/null || true; } | while read -r f; do
    if [ -f "$f" ]; then cp "$f" "$corpus/seed-$(basename "$f")"; fi
  done
  log=build-fuzz/$name.log
  regressions=(fuzz/regressions/"$name"/*)
  if [ -e "${regressions[0]}" ] && ! "$bin" -rss_limit_mb=2048 "${regressions[@]}" >"$log.regressions" 2>&1; then
    echo "fuzz: $name: a kept regression input fails again (see $log.regressions)" >&2
    failed=1
    continue
  fi
  if "$bin" "$corpus" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
       -artifact_prefix="$artifacts/" >"$log" 2>&1; then
    stats=$(grep -E '^#[0-9]+.*(DONE|pulse)' "$log" | tail -1)
    echo "fuzz: $name ok: $stats"
  else
    echo "fuzz: $name FOUND A FAULT (input in $artifacts, log $log):" >&2
    grep -E 'ERROR|runtime error|SUMMARY|Test unit written' "$log" | head -5 >&2
    failed=1
  fi
done
exit $failed
