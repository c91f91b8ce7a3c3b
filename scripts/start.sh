#!/usr/bin/env bash
# Installs what is missing, builds Brovanel and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/release --target brovanel
exec build/release/src/brovanel
