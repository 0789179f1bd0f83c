#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKARNWELL_BENCHMARKS=OFF
cmake --build build/release -j "$(nproc)"
exec build/release/skarnwell "$@"
