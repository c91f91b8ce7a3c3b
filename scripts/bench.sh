#!/usr/bin/env bash
# Builds the benchmarks (Release, as scripts/start.sh builds the program) and runs them all: the
# in-process ones with Google Benchmark, then the start-up launcher. Prints the table of results at
# the end: each goal with our figures beside its floor's, min and median of repeated runs, and ratios.
#   scripts/bench.sh [STARTUP_ROUNDS]       (30 rounds of start-up by default)
# The storing item of page "4-réponses" is measured through the real script, served by php -S with 8
# workers and posted to by ApacheBench (scripts/bench-reponses.sh).
# The platform plugin is QT_QPA_PLATFORM's, offscreen when it is not set; scratch files go to TMPDIR.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build bench

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBROVANEL_BENCH=ON >/dev/null
cmake --build build/bench --target brovanel_bench demarrage_sonde demarrage_plancher demarrage_lanceur \
    reponses_questionnaires

b=build/bench/bench
sortie=$(mktemp)
trap 'rm -f "$sortie"' EXIT
# One process per family, each starting from a fresh heap: a family's memory left behind does not
# move the figures of the next one (see bench/RESULTS.md).
for famille in change stack open reader save results waits; do
    "$b/brovanel_bench" --benchmark_filter="^$famille/" | tee -a "$sortie"
done
"$b/demarrage_lanceur" "$b/demarrage_sonde" "$b/demarrage_plancher" "${1:-30}" | tee -a "$sortie"
scripts/bench-reponses.sh "$b/reponses_questionnaires" | tee -a "$sortie"

echo
echo "## Results"
echo
echo "- $(date -u '+%Y-%m-%d %H:%M UTC'), $(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //'), $(nproc) cores"
echo "- $(grep -m1 '^Qt ' "$sortie"), temporary files on $(df -T "${TMPDIR:-/tmp}" | awk 'NR == 2 { print $2 }')"
echo "- start-up: $(grep -m1 'rounds, whole processes' "$sortie")"
echo
grep -m1 '^| what' "$sortie"
grep -m1 '^|---' "$sortie"
grep '^| ' "$sortie" | grep -v '^| what'
echo
echo "What the undo stack holds at full size (heap in use, glibc's mallinfo2):"
echo
echo "| steps | kept | held by the steps | per step | heap growth | resident growth |"
echo "|---|---|---|---|---|---|"
grep '^memory: ' "$sortie" | sed 's/^memory: //'
