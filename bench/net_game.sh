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

# Rates are over each machine's own time with the others: a client's passes (each pass is one 10 ms
# tick, held to real time), and for the host the time its clients were there, so that the seconds
# before the clients started do not thin the figures out. Bytes are the UDP payloads ENet counts
# (its totalSentData and totalReceivedData): the game's messages with ENet's headers, acknowledgements
# and pings; the IP and UDP headers are not in them.
python3 - "$work" <<'PY'
import json, os, re, sys
work = sys.argv[1]
machines = ["host", "client1", "client2", "client3"]
dumps = {}
for m in machines:
    path = os.path.join(work, m, "state.json")
    if os.path.exists(path):
        dumps[m] = json.load(open(path))
    else:
        print(f"{m}: no state dump; its output:\n" + open(os.path.join(work, m, "run.out")).read())
client_seconds = [dumps[m]["passes"] / 100 for m in machines[1:] if m in dumps]
kbit = lambda b, s: b * 8 / 1000 / s if s > 0 else 0
for m, state in dumps.items():
    net = state["net"]
    host = net["role"] == 2
    seconds = max(client_seconds, default=0) if host else state["passes"] / 100
    line = (f"{m}: {len(state['players'])} players, {seconds:.1f} s with the others, sent {kbit(net['bytesSent'], seconds):.1f} kbit/s, "
            f"received {kbit(net['bytesReceived'], seconds):.1f} kbit/s")
    if host:
        line += f" ({kbit(net['bytesSent'], sum(client_seconds)):.1f} kbit/s sent per client)"
    print(line)
    log = os.path.join(work, m, "log", "net.htm")
    if os.path.exists(log):
        for admitted in re.findall(r"Přijat do hry[^<\n]*", open(log, encoding="utf-8").read()):
            print(f"  {m}: {admitted}")
PY
