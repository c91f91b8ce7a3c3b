#!/usr/bin/env bash
# The benchmark of the storing item of page "4-réponses": the clean questionnaire served by php -S with 8
# workers, posted to by ApacheBench with 8 clients at once, its script without the storing item (the
# floor: the same checks and answer page, nothing kept) and with it (SQLite), round after round, the
# order alternating. Prints answers per second of each and their ratio, as a row of the table of
# scripts/bench.sh, after checking that every post of the rounds was stored.
#   scripts/bench-reponses.sh <reponses_questionnaires> [ROUNDS] [POSTS_PER_ROUND]
set -euo pipefail
ecrit=$1
tours=${2:-5}
envois=${3:-2000}

dossier=$(mktemp -d)
pid=
arrete() {
    [ -n "$pid" ] && kill -KILL -- "-$pid" 2>/dev/null || true
    rm -rf "$dossier"
}
trap arrete EXIT
mkdir "$dossier/site"
"$ecrit" "$dossier/site"
type=$(cat "$dossier/site/type.txt")

# php without php.ini, as the tests run it, with the opcode cache that hosts run.
PHP_CLI_SERVER_WORKERS=8 setsid php -n -d extension=pdo -d extension=pdo_sqlite -d zend_extension=opcache \
    -d opcache.enable_cli=1 -d display_errors=0 -d log_errors=1 -S 127.0.0.1:0 -t "$dossier/site" \
    2>"$dossier/php.log" &
pid=$!
disown
port=
for _ in $(seq 100); do
    port=$(grep -o -m1 'http://127.0.0.1:[0-9]*' "$dossier/php.log" | sed 's/.*://' || true)
    [ -n "$port" ] && break
    sleep 0.1
done
[ -n "$port" ] || { echo "php -S did not start: $(cat "$dossier/php.log")" >&2; exit 1; }

# Answers per second of one round of posts to a script; fails on any failed or refused post.
tour() {
    local sortie
    sortie=$(ab -q -n "$2" -c 8 -p "$dossier/site/corps.txt" -T "$type" "http://127.0.0.1:$port/$1" 2>&1)
    if ! grep -q '^Failed requests: *0$' <<<"$sortie" || grep -q 'Non-2xx' <<<"$sortie"; then
        echo "$sortie" >&2
        exit 1
    fi
    awk '/^Requests per second:/ { print $4 }' <<<"$sortie"
}

tour sans.php 200 >/dev/null
tour avec.php 200 >/dev/null
for i in $(seq "$tours"); do
    if [ $((i % 2)) -eq 1 ]; then
        s=$(tour sans.php "$envois"); a=$(tour avec.php "$envois")
    else
        a=$(tour avec.php "$envois"); s=$(tour sans.php "$envois")
    fi
    echo "round $i: floor $s answers/s, storing $a answers/s" >&2
    echo "$s $a"
done >"$dossier/tours.txt"

# Every post of the rounds is in the database, and none was refused.
stockes=$(php -n -d extension=pdo -d extension=pdo_sqlite -r \
    '$p = new PDO("sqlite:" . $argv[1]); echo $p->query("SELECT COUNT(*) FROM reponses")->fetchColumn();' \
    "$dossier/site/reponses/reponses.sqlite")
attendus=$((200 + tours * envois))
if [ "$stockes" -ne "$attendus" ] || grep -q 'non enregistrées' "$dossier/php.log"; then
    echo "stored $stockes answers of $attendus" >&2
    exit 1
fi

awk -v n="$tours" -v envois="$envois" '
    function median(v, k,   i, j, t) {
        for (i = 1; i <= k; i++) for (j = i + 1; j <= k; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
        return k % 2 ? v[(k + 1) / 2] : (v[k / 2] + v[k / 2 + 1]) / 2
    }
    { s[NR] = $1; a[NR] = $2; r[NR] = $2 / $1; smin = (NR == 1 || $1 < smin) ? $1 : smin; amin = (NR == 1 || $2 < amin) ? $2 : amin }
    END {
        rm = median(r, n); sm = median(s, n); am = median(a, n)
        printf "| store the answers of a post in SQLite (8 clients, php -S with 8 workers; %d posts a round) | %d | %.0f/s | %.0f/s | %.0f/s | %.0f/s | %.3f | %.3f | rate ≥ 0.5 × floor | %s |\n",
            envois, n, amin, am, smin, sm, amin / smin, rm, rm >= 0.5 ? "yes" : "**no**"
    }' "$dossier/tours.txt"
