#!/usr/bin/env bash
# A fuzz of the storing item of page "4-réponses": the clean questionnaire (SQLite in its data folder
# "reponses") served by php -S with 4 workers, and a few thousand posts of random shapes sent to it by 4
# clients at once: fields known and unknown, arrays and nested arrays, huge and empty values, bytes that
# are no UTF-8, the trap field present, filled or missing, url-encoded or multipart. Fails when a post
# gets no answer or a status other than 200, when PHP logs any warning, notice or error, or when a
# stored row holds what the questionnaire does not allow (a choice not offered, a text that is no
# UTF-8, a file where none was sent). Keeps PHP's log and the database to read why.
#   scripts/fuzz-reponses.sh <reponses_questionnaires> [SECONDS] [SEED]
set -euo pipefail
. "$(dirname "$0")/reponses-commun.sh"
ecrit=$1
secondes=${2:-40}
graine=${3:-$RANDOM}

dossier=$(mktemp -d)
pid=
garde=0
arrete() {
    [ -n "$pid" ] && kill -KILL -- "-$pid" 2>/dev/null || true
    if [ "$garde" = 1 ]; then
        echo "PHP's log and the data folder are kept in $dossier" >&2
    else
        rm -rf "$dossier"
    fi
}
trap arrete EXIT
mkdir "$dossier/site"
"$ecrit" "$dossier/site"

php_s 4 "$dossier/site" "$dossier/php.log" -n -d extension=pdo -d extension=pdo_sqlite -d error_reporting=E_ALL \
    -d display_errors=0 -d log_errors=1 -d post_max_size=2M

# One client: random posts until the time is up; prints how many it sent, and each failure.
cat >"$dossier/client.php" <<'EOF'
<?php
[, $port, $fin, $graine] = $argv;
mt_srand((int)$graine);
$champs = array("nom", "age", "enfants", "taille", "coul", "civ", "pays", "rem", "photo", "brv_site", "inconnu", "id", "recu", "");
$octets = function ($n) { $s = ""; for ($i = 0; $i < $n; $i++) $s .= chr(mt_rand(0, 255)); return $s; };
$valeur = function () use ($octets) {
    switch (mt_rand(0, 9)) {
    case 0: return "";
    case 1: return $octets(mt_rand(1, 40));                        // no UTF-8, NUL bytes
    case 2: return str_repeat("é", mt_rand(1000, 60000));            // huge
    case 3: return (string)mt_rand(-1000, 1000);
    case 4: return mt_rand(0, 1) ? "1.75" : "1,5e3";
    case 5: return array("r", "v", "b", "x", "Mme", "M", "ch", "fr", "")[mt_rand(0, 8)];
    case 6: return "'; DROP TABLE reponses; --";
    case 7: return "\u{FFFD}\u{1F600}\r\n\t<b>";
    default: return "Dupont";
    }
};
// A field name as PHP reads it: plain, an array, a nested or keyed array.
$nom = function ($c) {
    switch (mt_rand(0, 5)) {
    case 0: return $c."[]";
    case 1: return $c."[a][b]";
    case 2: return $c."[".mt_rand(0, 3)."]";
    default: return $c;
    }
};
$envoyes = 0;
while (microtime(true) < (float)$fin) {
    // The answers of a respondent who fills in everything, then 0 to 3 of its parts changed, dropped
    // or added: the post is often whole enough to be stored.
    $parties = array(array("nom", "Dupont"), array("age", "42"), array("enfants", "3"), array("taille", "1.75"),
        array("coul[]", "r"), array("coul[]", "b"), array("civ", "Mme"), array("pays", "fr"), array("rem", "Bonjour"),
        array("brv_site", ""));
    for ($k = mt_rand(0, 3); $k > 0; $k--) {
        $i = mt_rand(0, count($parties) - 1);
        switch (mt_rand(0, 3)) {
        case 0: $parties[$i][1] = $valeur(); break;
        case 1: $parties[$i][0] = $nom(rtrim($parties[$i][0], "[]")); break;
        case 2: array_splice($parties, $i, 1); break;
        default: $parties[] = array($nom($champs[mt_rand(0, count($champs) - 1)]), $valeur());
        }
    }
    shuffle($parties);
    if (mt_rand(0, 1)) {
        $type = "application/x-www-form-urlencoded";
        $corps = implode("&", array_map(function ($p) { return rawurlencode($p[0])."=".rawurlencode($p[1]); }, $parties));
    } else {
        $limite = "----fuzz".mt_rand();
        $type = "multipart/form-data; boundary=".$limite;
        $corps = "";
        foreach ($parties as $p)
            $corps .= "--".$limite."\r\nContent-Disposition: form-data; name=\"".str_replace(array("\"", "\r", "\n"), "", $p[0])."\"\r\n\r\n".$p[1]."\r\n";
        $corps .= "--".$limite."--\r\n";
    }
    $s = @stream_socket_client("tcp://127.0.0.1:".$port, $errno, $errstr, 30);
    if ($s===false) {
        echo "no connection: $errstr\n";
        exit(1);
    }
    stream_set_timeout($s, 30);
    fwrite($s, "POST /avec.php HTTP/1.0\r\nHost: 127.0.0.1\r\nContent-Type: ".$type."\r\nContent-Length: ".strlen($corps)."\r\nConnection: close\r\n\r\n".$corps);
    $reponse = stream_get_contents($s);
    fclose($s);
    $envoyes++;
    if (!preg_match('#^HTTP/1\.[01] 200 #', (string)$reponse))
        echo "status: ".strtok((string)$reponse, "\r\n")." for ".substr($corps, 0, 300)."\n";
}
echo "sent ".$envoyes."\n";
EOF

fin=$(php -n -r "echo microtime(true) + $secondes;")
for i in 1 2 3 4; do
    php -n "$dossier/client.php" "$port" "$fin" "$((graine + i))" >"$dossier/client-$i.txt" &
done
wait
cat "$dossier"/client-*.txt | grep -v '^sent ' >"$dossier/echecs.txt" || true
envoyes=$(cat "$dossier"/client-*.txt | awk '/^sent / { n += $2 } END { print n + 0 }')

# Every stored row holds only what the questionnaire allows.
php -n -d extension=pdo -d extension=pdo_sqlite -r '
    $p = new PDO("sqlite:".$argv[1], null, null, array(PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION));
    $n = 0;
    foreach ($p->query("SELECT * FROM reponses") as $l) {
        $n++;
        $faute = array();
        foreach (array("nom", "age", "enfants", "taille", "rem") as $c)
            if ($l[$c]!==null && (!preg_match("//u", $l[$c]) || strpos($l[$c], "\0")!==false))
                $faute[] = $c;
        // A choice: one the form offers, or none (left empty, or not sent).
        if ($l["civ"]!==null && !in_array($l["civ"], array("Mme", "M", ""), true))
            $faute[] = "civ";
        if ($l["pays"]!==null && !in_array($l["pays"], array("ch", "fr", "é l", ""), true))
            $faute[] = "pays";
        $coul = json_decode($l["coul"], true);
        if (!is_array($coul) || array_diff($coul, array("r", "v", "b")))
            $faute[] = "coul";
        if ($l["photo"]!==null || $l["photo_fichier"]!==null || $l["photo_taille"]!==null)
            $faute[] = "photo";
        if ($faute)
            echo "row ".$l["id"].": ".implode(", ", $faute)."\n";
    }
    fwrite(STDERR, $n." rows stored\n");
' "$dossier/site/reponses/reponses.sqlite" >>"$dossier/echecs.txt" 2>"$dossier/stockes.txt" || echo "no table: $(cat "$dossier/stockes.txt")" >>"$dossier/echecs.txt"
grep -E 'PHP (Warning|Notice|Deprecated|Fatal|Parse)|Uncaught' "$dossier/php.log" >>"$dossier/echecs.txt" || true

echo "seed $graine: $envoyes posts in ${secondes} s, $(cat "$dossier/stockes.txt")"
if [ -s "$dossier/echecs.txt" ]; then
    head -20 "$dossier/echecs.txt" >&2
    garde=1
    exit 1
fi
