# shellcheck shell=bash
# What the scripts that post answers to a questionnaire share (sourced, not run): starting php -S, the
# benchmark's rounds, the check that every post was stored, and the row of figures.

# Starts php -S on a free loopback port with WORKERS workers serving SITE, its messages in LOG, in a process
# group of its own (so that `kill -- -$pid` stops its workers too); the remaining arguments are php's
# options, and PHP_SOUS may name a command to run php under (nice). Sets pid and port, or exits.
php_s() {
    local workers=$1 site=$2 journal=$3
    shift 3
    # shellcheck disable=SC2086 # PHP_SOUS is a command and its arguments
    PHP_CLI_SERVER_WORKERS=$workers setsid ${PHP_SOUS:-} php "$@" -S 127.0.0.1:0 -t "$site" 2>"$journal" &
    pid=$!
    disown
    port=
    for _ in $(seq 100); do
        port=$(grep -o -m1 'http://127.0.0.1:[0-9]*' "$journal" | sed 's/.*://' || true)
        [ -n "$port" ] && break
        sleep 0.1
    done
    [ -n "$port" ] || { echo "php -S did not start: $(cat "$journal")" >&2; exit 1; }
}

# Answers per second of one round of POSTS posts to SCRIPT on $port by 8 clients; exits on any failed or
# refused post.
tour_ab() {
    local sortie
    sortie=$(ab -q -n "$2" -c 8 -p "$dossier/site/corps.txt" -T "$type" "http://127.0.0.1:$port/$1" 2>&1)
    if ! grep -q '^Failed requests: *0$' <<<"$sortie" || grep -q 'Non-2xx' <<<"$sortie"; then
        echo "$sortie" >&2
        exit 1
    fi
    awk '/^Requests per second:/ { print $4 }' <<<"$sortie"
}

# The benchmark's rounds: a warm-up of each script, then $tours rounds of $envois posts to the script
# without the storing item (the floor) and to the one with it, the order alternating; one line "floor
# storing" per round in FILE.
tours_reponses() {
    local s a i
    tour_ab sans.php 200 >/dev/null
    tour_ab avec.php 200 >/dev/null
    for i in $(seq "$tours"); do
        if [ $((i % 2)) -eq 1 ]; then
            s=$(tour_ab sans.php "$envois"); a=$(tour_ab avec.php "$envois")
        else
            a=$(tour_ab avec.php "$envois"); s=$(tour_ab sans.php "$envois")
        fi
        echo "round $i: floor $s answers/s, storing $a answers/s" >&2
        echo "$s $a"
    done >"$1"
}

# Exits unless every post of the rounds is in the database and LOG names no answer left unstored.
verifie_stockes() {
    local stockes attendus
    stockes=$(php -n -d extension=pdo -d extension=pdo_sqlite -r \
        '$p = new PDO("sqlite:" . $argv[1]); echo $p->query("SELECT COUNT(*) FROM reponses")->fetchColumn();' \
        "$dossier/site/reponses/reponses.sqlite")
    attendus=$((200 + tours * envois))
    if [ "$stockes" -ne "$attendus" ] || grep -q 'non enregistrées' "$1"; then
        echo "stored $stockes answers of $attendus" >&2
        exit 1
    fi
}

# The row of the table from the rounds of FILE: the slowest and median rates of each script and their
# ratios; SERVER describes what served them. With a GOAL (a least median ratio), two more cells: the goal
# and whether it is met.
ligne_tours() {
    awk -v n="$tours" -v envois="$envois" -v serveur="$2" -v but="${3:-}" '
        function median(v, k,   i, j, t) {
            for (i = 1; i <= k; i++) for (j = i + 1; j <= k; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
            return k % 2 ? v[(k + 1) / 2] : (v[k / 2] + v[k / 2 + 1]) / 2
        }
        { s[NR] = $1; a[NR] = $2; r[NR] = $2 / $1; smin = (NR == 1 || $1 < smin) ? $1 : smin; amin = (NR == 1 || $2 < amin) ? $2 : amin }
        END {
            rm = median(r, n); sm = median(s, n); am = median(a, n)
            printf "| store the answers of a post in SQLite (8 clients, %s; %d posts a round) | %d | %.0f/s | %.0f/s | %.0f/s | %.0f/s | %.3f | %.3f |",
                serveur, envois, n, amin, am, smin, sm, amin / smin, rm
            if (but != "") printf " rate ≥ %s × floor | %s |", but, rm >= but ? "yes" : "**no**"
            printf "\n"
        }' "$1"
}
