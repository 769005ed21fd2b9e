#!/usr/bin/env bash
# Sets up a fresh machine, builds the library and runs the example plug-in.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/bootstrap.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "${DROMLA_JOBS:-$(nproc)}" --target dromla_example
./build/examples/dromla_example
