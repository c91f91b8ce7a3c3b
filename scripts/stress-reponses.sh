#!/usr/bin/env bash
# The storing item of page "4-réponses" under concurrency, with both cores busy: the clean questionnaire
# (SQLite in its data folder "reponses") served by php -S with 8 workers, and round after round 50
# posts sent at once, first into a fresh database (the data folder removed before the round, as an author
# who starts afresh does), then into the database that round made. Every answer must be stored and none
# refused: the script fails otherwise, and keeps PHP's log to read why. Prints a line per round and a
# table row of figures.
#   scripts/stress-reponses.sh <reponses_questionnaires> [ROUNDS] [POSTS_PER_ROUND]
# BUSY=0 leaves the cores alone (by default one busy loop per core runs for the whole run).
set -euo pipefail
. "$(dirname "$0")/reponses-commun.sh"
ecrit=$1
tours=${2:-20}
envois=${3:-50}

dossier=$(mktemp -d)
pid=
occupants=()
garde=0
arrete() {
    [ -n "$pid" ] && kill -KILL -- "-$pid" 2>/dev/null || true
    for o in "${occupants[@]}"; do kill "$o" 2>/dev/null || true; done
    if [ "$garde" = 1 ]; then
        echo "PHP's log and the data folder are kept in $dossier" >&2
    else
        rm -rf "$dossier"
    fi
}
trap arrete EXIT
mkdir "$dossier/site"
"$ecrit" "$dossier/site"
type=$(cat "$dossier/site/type.txt")
donnees="$dossier/site/reponses"

if [ "${BUSY:-1}" != 0 ]; then
    for _ in $(seq "$(nproc)"); do
        yes >/dev/null &
        occupants+=($!)
    done
fi

# php without php.ini, as the tests run it: every warning logged, none in the page. Below the busy loops
# (nice 10), as on a host whose cores other work holds: a worker is then often stopped between two steps
# of its own, which is when posts that run side by side meet.
PHP_SOUS="nice -n 10" php_s 8 "$dossier/site" "$dossier/php.log" -n -d extension=pdo -d extension=pdo_sqlite \
    -d error_reporting=E_ALL -d display_errors=0 -d log_errors=1

# The rows of the table; 0 without a database.
lignes() {
    [ -f "$donnees/reponses.sqlite" ] || { echo 0; return; }
    php -n -d extension=pdo -d extension=pdo_sqlite -r \
        '$p = new PDO("sqlite:" . $argv[1]); echo $p->query("SELECT COUNT(*) FROM reponses")->fetchColumn();' \
        "$donnees/reponses.sqlite"
}

# One round: $envois posts at once (one connection each), their answer pages in $dossier/pages. Prints
# the milliseconds the round took and the number of pages that are no page of stored answers.
tour() {
    rm -rf "$dossier/pages"
    mkdir "$dossier/pages"
    local config="$dossier/curl.conf"
    : >"$config"
    for i in $(seq "$envois"); do
        [ "$i" = 1 ] || echo next >>"$config"
        printf 'url = "http://127.0.0.1:%s/avec.php"\noutput = "%s/pages/%s"\ndata-binary = "@%s"\nheader = "Content-Type: %s"\n' \
            "$port" "$dossier" "$i" "$dossier/site/corps.txt" "$type" >>"$config"
    done
    local debut fin
    debut=$(date +%s%N)
    curl -s --parallel --parallel-immediate --parallel-max "$envois" --max-time 120 -K "$config" \
        2>>"$dossier/curl.log" || true
    fin=$(date +%s%N)
    local mauvaises=0
    for i in $(seq "$envois"); do
        if [ ! -s "$dossier/pages/$i" ] || grep -q 'ERREUR:' "$dossier/pages/$i" \
            || ! grep -q '</html>' "$dossier/pages/$i"; then
            mauvaises=$((mauvaises + 1))
        fi
    done
    echo "$(((fin - debut) / 1000000)) $mauvaises"
}

echec=0
for t in $(seq "$tours"); do
    rm -rf "$donnees"
    read -r ms_neuve refus_neuve < <(tour)
    n_neuve=$(lignes)
    read -r ms_existante refus_existante < <(tour)
    n_existante=$(lignes)
    echo "round $t: fresh database ${ms_neuve} ms, $refus_neuve refused, $n_neuve rows;" \
        "existing database ${ms_existante} ms, $refus_existante refused, $((n_existante - n_neuve)) rows added" >&2
    echo "$ms_neuve $refus_neuve $n_neuve $ms_existante $refus_existante $((n_existante - n_neuve))"
    if [ "$refus_neuve" != 0 ] || [ "$refus_existante" != 0 ] || [ "$n_neuve" != "$envois" ] \
        || [ "$n_existante" != $((2 * envois)) ]; then
        echec=1
    fi
done >"$dossier/tours.txt"

refusees=$(grep -c 'non enregistrées' "$dossier/php.log" || true)
echo "| what | stored | refused pages | \"non enregistrées\" in PHP's log | fresh: median | fresh: slowest | existing: median | existing: slowest |"
echo "|---|---|---|---|---|---|---|---|"
awk -v n="$tours" -v envois="$envois" -v journal="$refusees" '
    function median(v, k,   i, j, t) {
        for (i = 1; i <= k; i++) for (j = i + 1; j <= k; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
        return k % 2 ? v[(k + 1) / 2] : (v[k / 2] + v[k / 2 + 1]) / 2
    }
    { a[NR] = $1; b[NR] = $4; amax = $1 > amax ? $1 : amax; bmax = $4 > bmax ? $4 : bmax
      refus += $2 + $5; stockes += $3 + $6 }
    END {
        printf "| %d rounds of %d simultaneous posts, fresh then existing SQLite database (php -S, 8 workers, both cores busy) | %d of %d | %d | %d | %.0f ms | %.0f ms | %.0f ms | %.0f ms |\n",
            n, envois, stockes, 2 * n * envois, refus, journal, median(a, n), amax, median(b, n), bmax
    }' "$dossier/tours.txt"
if [ "$echec" != 0 ] || [ "$refusees" != 0 ]; then
    garde=1
    grep 'non enregistrées' "$dossier/php.log" | head -20 >&2 || true
    exit 1
fi
