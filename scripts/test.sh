#!/usr/bin/env bash
# Installs what is missing, builds Brovanel with warnings as errors and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build test
# The validators of the modern page (axe-core, Lighthouse, the Nu HTML checker), as the lock file pins
# them; their install scripts are not run (the Nu HTML checker uses Debian's Java runtime).
(cd tests/e2e/outils && npm ci --ignore-scripts --no-audit --no-fund)

export QT_QPA_PLATFORM=offscreen

# The format of every C++ file, as .clang-format gives it.
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
# The benchmarks are built here, so that they keep building, but never run (scripts/bench.sh runs them).
cmake -S . -B build/check -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DBROVANEL_BENCH=ON
cmake --build build/check
(cd build/check && ctest --output-on-failure)
# Random posts of every shape to the storing script behind php -S: no PHP warning or error, no answer but
# 200, and only what the questionnaire allows in the stored rows.
scripts/fuzz-reponses.sh build/check/bench/reponses_questionnaires 30

# clang-tidy over the logic library and the window (checks in .clang-tidy; any finding fails), the
# sources alone: the code that moc and rcc generate in the build folder is not ours to check.
run-clang-tidy -p build/check -quiet "$PWD/src/(items|generators|files|common|checks|results|window)/" \
    >build/check/clang-tidy.log 2>&1 ||
    { grep -E 'warning:|error:' build/check/clang-tidy.log; exit 1; }

# The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer.
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBROVANEL_SANITIZE=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build/sanitize
(cd build/sanitize && ctest --output-on-failure)

# A short run of the fuzz target of the document reader.
scripts/fuzz-reader.sh 30
