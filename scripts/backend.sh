#!/usr/bin/env bash
# Starts, stops or checks Lantaro's online backend: a PostgreSQL cluster and Parse Server, both
# on 127.0.0.1 only, both run as an unprivileged user, with their data in one folder.
#   scripts/backend.sh start|stop|status [--port P] [--data DIR] [--workers N]
# start prints the server's URL (one line on stdout) once it answers; everything else goes to
# stderr. The master key and the database password are made per data folder, kept in files
# only their owner can read, and never printed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

usage() {
    echo "usage: scripts/backend.sh start|stop|status [--port P] [--data DIR] [--workers N]" >&2
    exit 2
}

action=${1:-}
[[ $action == start || $action == stop || $action == status ]] || usage
shift
port=1337
workers=1
data=$root/build/backend
while (($#)); do
    case $1 in
    --port)
        [[ ${2:-} =~ ^[0-9]{1,5}$ ]] && ((10#$2 >= 1 && 10#$2 <= 65535)) || usage
        port=$((10#$2))
        shift 2
        ;;
    --workers)
        [[ ${2:-} =~ ^([1-9]|1[0-6])$ ]] || usage
        workers=$2
        shift 2
        ;;
    --data)
        [[ -n ${2:-} ]] || usage
        data=$2
        shift 2
        ;;
    *) usage ;;
    esac
done
if [[ $action == start ]]; then
    mkdir -p "$data"
elif [[ ! -d $data ]]; then
    # Nothing was ever started there; status and stop make no folder.
    [[ $action == stop ]] || {
        echo "backend: not running (no data folder $data)" >&2
        exit 3
    }
    exit 0
fi
data=$(cd "$data" && pwd)
cluster=$data/postgres
socket=$data/socket
service=$data/parse
log=$data/backend.log

say() { echo "backend: $*" >&2; }
fail() {
    say "$*"
    exit 1
}

# The cluster refuses to run as root, and the server has no need to: both run as this user.
service_user=$(id -un)
if [[ $(id -u) -eq 0 ]]; then
    service_user=nobody
    if id postgres >/dev/null 2>&1; then service_user=postgres; fi
fi
as_service() {
    if [[ $(id -u) -eq 0 ]]; then
        (cd / && runuser -u "$service_user" -- "$@")
    else
        (cd / && "$@")
    fi
}

install_missing() {
    local packages=()
    compgen -G '/usr/lib/postgresql/*/bin/initdb' >/dev/null || packages+=(postgresql)
    command -v node >/dev/null || packages+=(nodejs)
    command -v npm >/dev/null || packages+=(npm)
    if ((${#packages[@]})); then
        say "installing ${packages[*]} (apt's output is in $log)"
        local sudo_cmd=()
        [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
        DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get update >>"$log" 2>&1 &&
            DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y \
                --no-install-recommends "${packages[@]}" >>"$log" 2>&1 ||
            fail "could not install ${packages[*]}; see $log"
    fi
    # A copy of the lock file installed last tells whether node_modules is up to date.
    local lock=$root/server/package-lock.json stamp=$root/server/node_modules/.installed-lock.json
    if ! cmp -s "$lock" "$stamp"; then
        say "installing the server's npm packages (npm's output is in $log)"
        (cd "$root/server" && npm ci --no-audit --no-fund >>"$log" 2>&1) ||
            fail "npm ci failed; see $log"
        cp "$lock" "$stamp"
    fi
}

postgres_bin() {
    local dirs
    dirs=$(compgen -G '/usr/lib/postgresql/*/bin' | sort -V | tail -n 1)
    [[ -n $dirs ]] || fail "PostgreSQL is not installed"
    echo "$dirs"
}

# A free loopback port, chosen by the system.
free_port() {
    node -e 'const s = require("net").createServer();
        s.listen(0, "127.0.0.1", () => { console.log(s.address().port); s.close(); });'
}

secret() { head -c 32 /dev/urandom | base64 | tr -d '/+=\n'; }

# Writes a secret the service user alone can read; the value goes through a pipe, never argv.
write_secret() {
    local file=$1
    (umask 077 && secret >"$file")
    [[ $(id -u) -ne 0 ]] || chown "$service_user" "$file"
}

answers() {
    node -e 'fetch(process.argv[1]).then((r) => process.exit(r.ok ? 0 : 1), () => process.exit(1));' \
        "$1/health" 2>/dev/null
}

postgres_running() { [[ -d $cluster ]] && as_service "$(postgres_bin)/pg_ctl" -D "$cluster" status >/dev/null 2>&1; }

parse_pid() {
    local pid
    pid=$(cat "$service/parse.pid" 2>/dev/null) || return 1
    [[ $pid =~ ^[0-9]+$ && -r /proc/$pid/cmdline ]] &&
        tr '\0' ' ' <"/proc/$pid/cmdline" | grep -q "server/index.js" && echo "$pid"
}

running_url() {
    local url
    url=$(cat "$data/parse.url" 2>/dev/null) || return 1
    parse_pid >/dev/null && postgres_running && answers "$url" && echo "$url"
}

make_cluster() {
    local bin
    bin=$(postgres_bin)
    say "creating a PostgreSQL cluster in $cluster"
    chmod 755 "$data"
    as_service test -x "$data" ||
        fail "$service_user cannot reach $data; choose a --data folder whose parents it can enter"
    mkdir -p "$cluster" "$socket" "$service"
    [[ $(id -u) -ne 0 ]] || chown "$service_user" "$cluster" "$socket" "$service"
    chmod 700 "$cluster" "$socket" "$service"
    write_secret "$service/master.key"
    write_secret "$service/database.password"
    # Only the service user reaches the socket; over TCP every role needs its password.
    as_service "$bin/initdb" -D "$cluster" -U "$service_user" --auth-local=peer \
        --auth-host=scram-sha-256 -E UTF8 --locale=C.UTF-8 >>"$log" 2>&1 ||
        fail "initdb failed; see $log"
    cat <<EOF | as_service tee -a "$cluster/postgresql.conf" >/dev/null
listen_addresses = '127.0.0.1'
unix_socket_directories = '$socket'
max_connections = 200
EOF
}

start_postgres() {
    local bin pg_port
    bin=$(postgres_bin)
    if postgres_running; then return; fi
    pg_port=$(free_port)
    echo "$pg_port" >"$service/postgres.port"
    as_service "$bin/pg_ctl" -D "$cluster" -l "$cluster/postgres.log" -o "-p $pg_port" -w -t 60 \
        start >>"$log" 2>&1 || fail "PostgreSQL did not start; see $cluster/postgres.log"
    local psql=("$bin/psql" -h "$socket" -p "$pg_port" -U "$service_user" -d postgres -qtA
        -v ON_ERROR_STOP=1)
    if [[ $(as_service "${psql[@]}" -c "SELECT 1 FROM pg_roles WHERE rolname = 'lantaro'") != 1 ]]; then
        # The password is alphanumeric, so it needs no quoting; it reaches psql on stdin.
        {
            printf "CREATE ROLE lantaro LOGIN PASSWORD '%s';\n" "$(cat "$service/database.password")"
            echo "CREATE DATABASE lantaro OWNER lantaro;"
        } | as_service "${psql[@]}" >>"$log" 2>&1 || fail "could not create the database; see $log"
    fi
}

start_parse() {
    local url=http://127.0.0.1:$port/parse
    rm -f "$service/parse.pid"
    ! answers "$url" || fail "another server answers on port $port already; choose another --port"
    # setsid: the server outlives the shell that started it, as a service should. It writes
    # its own pid file once it serves.
    as_service setsid node "$root/server/index.js" --data "$service" --port "$port" \
        --workers "$workers" \
        >>"$service/parse.log" 2>&1 </dev/null &
    local launcher=$!
    echo "$url" >"$data/parse.url"
    for _ in $(seq 1 120); do
        if parse_pid >/dev/null && answers "$url"; then
            echo "$url"
            return
        fi
        kill -0 "$launcher" 2>/dev/null || break
        sleep 0.5
    done
    tail -n 20 "$service/parse.log" >&2
    fail "Parse Server did not answer on $url"
}

stop_parse() {
    local pid
    pid=$(parse_pid) || return 0
    kill "$pid"
    for _ in $(seq 1 40); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.25
    done
    kill -KILL "$pid" 2>/dev/null || true
}

case $action in
start)
    if url=$(running_url); then
        echo "$url"
        exit 0
    fi
    install_missing
    [[ -f $cluster/PG_VERSION ]] || make_cluster
    start_postgres
    stop_parse
    start_parse
    ;;
stop)
    stop_parse
    if postgres_running; then
        as_service "$(postgres_bin)/pg_ctl" -D "$cluster" -m fast -w stop >>"$log" 2>&1
    fi
    ;;
status)
    if url=$(running_url); then
        echo "$url"
    else
        say "not running (data folder $data)"
        exit 3
    fi
    ;;
esac
