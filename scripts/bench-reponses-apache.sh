#!/usr/bin/env bash
# The benchmark of the storing item of page "4-réponses" behind Apache with mod_php (prefork, up to 16
# workers), as most hosts serve it: the same questionnaire and posts as scripts/bench-reponses.sh, from a
# configuration of its own in a private folder, on a free loopback port. Prints a row of the same table.
#   scripts/bench-reponses-apache.sh <reponses_questionnaires> [ROUNDS] [POSTS_PER_ROUND]
set -euo pipefail
ecrit=$1
tours=${2:-5}
envois=${3:-2000}
modules=/usr/lib/apache2/modules
[ -x /usr/sbin/apache2 ] && [ -f $modules/libphp8.2.so ] ||
    { echo "Apache with mod_php is not installed (Debian packages apache2, libapache2-mod-php8.2)" >&2; exit 1; }

dossier=$(mktemp -d)
chmod 711 "$dossier"
arrete() {
    [ -f "$dossier/apache.pid" ] && kill "$(cat "$dossier/apache.pid")" 2>/dev/null || true
    for _ in $(seq 50); do [ -f "$dossier/apache.pid" ] || break; sleep 0.1; done
    rm -rf "$dossier"
}
trap arrete EXIT
mkdir "$dossier/site"
"$ecrit" "$dossier/site"
type=$(cat "$dossier/site/type.txt")
compte=
if [ "$(id -u)" = 0 ]; then
    compte="User nobody
Group nogroup"
    chown -R nobody:nogroup "$dossier/site"
fi
port=$(php -n -r '$s = stream_socket_server("tcp://127.0.0.1:0"); echo explode(":", stream_socket_get_name($s, false))[1];')
cat >"$dossier/apache.conf" <<CONF
ServerRoot "$dossier"
Listen 127.0.0.1:$port
ServerName 127.0.0.1
PidFile "$dossier/apache.pid"
DefaultRuntimeDir "$dossier"
ErrorLog "$dossier/error.log"
LogLevel warn
LoadModule mpm_prefork_module "$modules/mod_mpm_prefork.so"
LoadModule authz_core_module "$modules/mod_authz_core.so"
LoadModule mime_module "$modules/mod_mime.so"
LoadModule php_module "$modules/libphp8.2.so"
$compte
StartServers 8
MinSpareServers 8
MaxSpareServers 16
MaxRequestWorkers 16
TypesConfig /etc/mime.types
DocumentRoot "$dossier/site"
<Directory "$dossier/site">
    Require all granted
</Directory>
<FilesMatch "\.php$">
    SetHandler application/x-httpd-php
</FilesMatch>
php_admin_flag display_errors off
php_admin_flag log_errors on
php_admin_value error_log "$dossier/error.log"
CONF
/usr/sbin/apache2 -f "$dossier/apache.conf" -k start
for _ in $(seq 100); do
    curl -s -o /dev/null "http://127.0.0.1:$port/formulaire.html" && break
    sleep 0.1
done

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

stockes=$(php -n -d extension=pdo -d extension=pdo_sqlite -r \
    '$p = new PDO("sqlite:" . $argv[1]); echo $p->query("SELECT COUNT(*) FROM reponses")->fetchColumn();' \
    "$dossier/site/reponses/reponses.sqlite")
attendus=$((200 + tours * envois))
if [ "$stockes" -ne "$attendus" ] || grep -q 'non enregistrées' "$dossier/error.log"; then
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
        printf "| store the answers of a post in SQLite (8 clients, Apache prefork with mod_php, 16 workers; %d posts a round) | %d | %.0f/s | %.0f/s | %.0f/s | %.0f/s | %.3f | %.3f |\n",
            envois, n, amin, am, smin, sm, amin / smin, rm
    }' "$dossier/tours.txt"
