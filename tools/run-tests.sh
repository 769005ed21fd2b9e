#!/usr/bin/env bash
# Sets up a fresh machine, builds everything and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/bootstrap.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
jobs="${DROMLA_JOBS:-$(nproc)}"
cmake --build build -j "$jobs"
# A test without a time limit of its own gets one: a deadlock fails instead of holding the run.
ctest --test-dir build -j "$jobs" --output-on-failure --timeout 60
