#!/usr/bin/env bash
# The benchmark of the storing item of page "4-réponses": the clean questionnaire served by php -S with 8
# workers, posted to by ApacheBench with 8 clients at once, its script without the storing item (the
# floor: the same checks and answer page, nothing kept) and with it (SQLite), round after round, the
# order alternating. Prints answers per second of each and their ratio, as a row of the table of
# scripts/bench.sh, after checking that every post of the rounds was stored.
#   scripts/bench-reponses.sh <reponses_questionnaires> [ROUNDS] [POSTS_PER_ROUND]
set -euo pipefail
. "$(dirname "$0")/reponses-commun.sh"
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
php_s 8 "$dossier/site" "$dossier/php.log" -n -d extension=pdo -d extension=pdo_sqlite -d zend_extension=opcache \
    -d opcache.enable_cli=1 -d display_errors=0 -d log_errors=1

tours_reponses "$dossier/tours.txt"
verifie_stockes "$dossier/php.log"
ligne_tours "$dossier/tours.txt" "php -S with 8 workers" 0.5
