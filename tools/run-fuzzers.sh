#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang++ (under AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for DROMLA_FUZZ_SECONDS seconds (5 by default) from
# its checked-in seed corpus. What a run finds goes to <tree>/corpus/<harness>, which later runs
# start from too; the checked-in seeds are never written. The tree is build-fuzz, which holds only
# the harnesses, or DROMLA_FUZZ_BUILD: a clang++ tree of everything with the same sanitizers, as
# CI builds it for its tests, which this then only brings up to date.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${DROMLA_JOBS:-$(nproc)}"
seconds="${DROMLA_FUZZ_SECONDS:-5}"
build="${DROMLA_FUZZ_BUILD:-build-fuzz}"
only_harnesses=()
if [ -z "${DROMLA_FUZZ_BUILD:-}" ]; then
  only_harnesses=(-DDROMLA_BUILD_TESTS=OFF -DDROMLA_BUILD_EXAMPLES=OFF -DDROMLA_BUILD_BENCHMARKS=OFF)
fi
bash tools/bootstrap.sh
# A multi-config tree, as CI's clang++ tree is: the harnesses are in tests/fuzz/RelWithDebInfo.
config=RelWithDebInfo
cmake -S . -B "$build" -G "Ninja Multi-Config" -DCMAKE_CXX_COMPILER=clang++ \
  -DDROMLA_SANITIZE=address,undefined -DDROMLA_BUILD_FUZZERS=ON "${only_harnesses[@]}"
cmake --build "$build" --config "$config" -j "$jobs"

export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for seeds in tests/fuzz/corpus/*/; do
  name="$(basename "$seeds")"
  corpus="$build/corpus/$name"
  log="$build/$name.log"
  mkdir -p "$corpus"
  echo "== fuzzing $name for ${seconds}s"
  if ! "$build/tests/fuzz/$config/${name}_fuzzer" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -malloc_limit_mb=1024 -artifact_prefix="$build/$name-" \
      "$corpus" "$seeds" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "$name: failed; the input that failed is $build/$name-*" >&2
    exit 1
  fi
  grep -E '^Done' "$log" || true
done
