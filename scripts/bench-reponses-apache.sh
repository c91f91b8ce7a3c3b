#!/usr/bin/env bash
# The benchmark of the storing item of page "4-réponses" behind Apache with mod_php (prefork, up to 16
# workers), as most hosts serve it: the same questionnaire and posts as scripts/bench-reponses.sh, from a
# configuration of its own in a private folder, on a free loopback port. Prints a row of the same table.
#   scripts/bench-reponses-apache.sh <reponses_questionnaires> [ROUNDS] [POSTS_PER_ROUND]
set -euo pipefail
. "$(dirname "$0")/reponses-commun.sh"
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

tours_reponses "$dossier/tours.txt"
verifie_stockes "$dossier/error.log"
ligne_tours "$dossier/tours.txt" "Apache prefork with mod_php, 16 workers"
