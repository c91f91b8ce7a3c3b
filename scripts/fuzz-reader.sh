#!/bin/sh
# Builds the fuzz target of the document reader with clang (libFuzzer, ASan, UBSan) and runs it.
#   scripts/fuzz-reader.sh [seconds]     (60 by default)
# The build and the corpus go to build-fuzz/ at the top of the source tree; an input that breaks the
# reader is left there as crash-<hash>, to be replayed with: build-fuzz/fuzz_lecteur <file>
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

cd "$construction"
exec ./fuzz_lecteur -max_total_time="$secondes" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$construction/" -print_final_stats=1 "$corpus"
