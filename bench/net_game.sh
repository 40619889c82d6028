#!/usr/bin/env bash
# A four-player network game on loopback (a host and three clients with the autopilot, each in its
# own copy of the program folder): bytes per second per player, and each client's time from its
# request to be admitted to its admission. Usage: bench/net_game.sh [seconds] [port]
set -euo pipefail
seconds=${1:-20}
port=${2:-24900}
game=${KORVEL_GAME:-build/game}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
frames=$((seconds * 100))

start() {  # folder, arguments...
  local dir=$work/$1; shift
  cp -r "$game" "$dir"
  rm -rf "$dir/log"
  "$dir/korvel" --headless --fixed-step --autopilot prumer "$@" --dump-state "$dir/state.json" >"$dir/run.out" 2>&1 &
}

start host --seed 1 --map sklad --host --port "$port" --frames "$frames" --frag-limit 100
sleep 1
for i in 1 2 3; do start client$i --seed $((i + 1)) --join "127.0.0.1:$port" --frames $((frames * 2)); done
wait

for m in host client1 client2 client3; do
  python3 - "$work/$m/state.json" "$m" "$seconds" <<'PY'
import json, sys
state = json.load(open(sys.argv[1]))
net, seconds = state["net"], float(sys.argv[3])
kbit = lambda b: b * 8 / 1000 / seconds
players = len(state["players"])
print(f"{sys.argv[2]}: {players} players, sent {kbit(net['bytesSent']):.1f} kbit/s, received {kbit(net['bytesReceived']):.1f} kbit/s"
      + (f" ({kbit(net['bytesSent']) / (players - 1):.1f} kbit/s sent per client)" if net["role"] == 2 else ""))
PY
  grep -ho "Přijat do hry.*" "$work/$m/log/net.htm" 2>/dev/null | sed "s/^/  $m: /" || true
done
