#!/bin/sh
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) and runs each in turn: the document reader
# (fuzz_lecteur), then the answers' figures and exports (fuzz_reponses).
#   scripts/fuzz-reader.sh [seconds]     (60 by default, for each target)
# The build and the corpora go to build-fuzz/ at the top of the source tree; an input that breaks a
# target is left there as crash-<hash>, to be replayed with: build-fuzz/fuzz_lecteur <file> (or
# build-fuzz/fuzz_reponses <file>)
set -eu

secondes=${1:-60}
racine=$(cd "$(dirname "$0")/.." && pwd)
construction="$racine/build-fuzz"

cmake -S "$racine/fuzz" -B "$construction" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$construction"

corpus="$construction/corpus"
mkdir -p "$corpus"
if [ -z "$(ls -A "$corpus")" ]; then
    printf 'A\r\rB' >"$corpus/vide-au-milieu"
    printf '\rA\r' >"$corpus/vides-aux-bouts"
    printf 'a\r\nb\r\nc\r\n' >"$corpus/crlf"
    printf 'x\032y\r\032' >"$corpus/octet-26"
    printf '<tr>\n\t<td>\r$x = 1;\n' >"$corpus/lignes"
fi
corpusReponses="$construction/corpus-reponses"
mkdir -p "$corpusReponses"
if [ -z "$(ls -A "$corpusReponses")" ]; then
    printf '\001\002\003\0041e308\0052026-03-01T08:00:00Z\006=1+1\007["r","v"]\010-42\011@x' \
        >"$corpusReponses/cellules"
    printf '\377\377\377\377\377\377\357\177\002\002-1e-308\003NaN' >"$corpusReponses/extremes"
fi

cd "$construction"
./fuzz_lecteur -max_total_time="$secondes" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$construction/" -print_final_stats=1 "$corpus"
exec ./fuzz_reponses -max_total_time="$secondes" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$construction/" -print_final_stats=1 "$corpusReponses"
