#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/.
#   bash scripts/build.sh              everything: program, tests, benchmarks
#   bash scripts/build.sh tintrolla    only the named targets (the program alone)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
if [ $# -gt 0 ]; then
  targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  cmake --build build -j"$(nproc)" "${targets[@]}"
else
  cmake --build build -j"$(nproc)"
fi
