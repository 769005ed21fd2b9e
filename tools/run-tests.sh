#!/usr/bin/env bash
# Sets up a fresh machine, builds everything and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/bootstrap.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
jobs="${DROMLA_JOBS:-$(nproc)}"
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --output-on-failure
