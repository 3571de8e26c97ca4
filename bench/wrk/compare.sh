#!/usr/bin/env bash
# Drives the reward server and the Python anchor (anchor.py) with the same wrk load, in turns
# (anchor, server, anchor, server, …) so that both see the same minutes of a shared machine.
# Each run starts on a fresh database. Prints one line per run: who, requests/s, p50, p99.
# Usage: bench/wrk/compare.sh TAPSTACK_BINARY [CONNECTIONS] [WRK_THREADS] [SECONDS] [ROUNDS]
# (PORT: the port both use, 8791; SCRATCH: where the databases go, /tmp, on the disk to measure)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
binary="$1" connections="${2:-1}" threads="${3:-1}" seconds="${4:-5}" rounds="${5:-3}"
port="${PORT:-8791}"
scratch="$(mktemp -d "${SCRATCH:-/tmp}/tapstack-compare.XXXXXX")"
server=""
stop() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
        server=""
    fi
}
trap 'stop; rm -rf "$scratch"' EXIT

await_port() {
    for _ in $(seq 100); do
        curl -s -o /dev/null "http://127.0.0.1:$port/" && return 0
        sleep 0.05
    done
    echo "nothing listens on port $port" >&2
    return 1
}

# Runs wrk against the port and prints "WHO RPS P50 P99".
measure() {
    local out
    out="$(TOKEN="$2" wrk -t"$threads" -c"$connections" -d"${seconds}s" \
        -s "$here/coin_reward.lua" --latency "http://127.0.0.1:$port")"
    printf '%-7s %10s rps  p50 %-8s p99 %s\n' "$1" \
        "$(awk '/^Requests\/sec/ {print $2}' <<<"$out")" \
        "$(awk '$1 == "50%" {print $2}' <<<"$out")" \
        "$(awk '$1 == "99%" {print $2}' <<<"$out")"
}

echo "$connections connection(s), $threads wrk thread(s), ${seconds}s per run, load $(cut -d' ' -f1-3 /proc/loadavg)"
for round in $(seq "$rounds"); do
    rm -f "$scratch"/*
    python3 "$here/anchor.py" "$port" "$scratch/anchor.db" &
    server=$!
    await_port
    measure anchor ""
    stop

    "$binary" server --port "$port" --db "$scratch/server.db" \
        --rules "$here/unlimited_rules.json" >/dev/null 2>&1 &
    server=$!
    await_port
    token="$(curl -s -d '{"app_id":38,"version":1,"version_name":"1","device_id":"wrk","model":"m","smid":"s","is_visitor":1,"code":"0"}' \
        "http://127.0.0.1:$port/account/loginWechat" | sed 's/.*"token":"\([0-9a-f]*\)".*/\1/')"
    measure server "$token"
    stop
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
