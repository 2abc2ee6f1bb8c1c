#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour sanitizers) and runs the
# content fuzzer for a bounded time: scripts/fuzz.sh [SECONDS] (default 60).
# Findings land in build-fuzz/findings/; the corpus grows in build-fuzz/corpus/ (seeded from
# fuzz/corpus/ and every shipped content document). FUZZ_RUNS=N stops after N inputs instead.
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
jobs="${FUZZ_JOBS:-1}"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLONGSHOT_FUZZ=ON \
  -DLONGSHOT_DESKTOP=OFF -DLONGSHOT_TESTS=OFF -DLONGSHOT_BENCH=OFF >/dev/null
cmake --build "$build" -j6 --target content_fuzz

mkdir -p "$build/corpus" "$build/findings"
cp -n "$root"/fuzz/corpus/* "$build/corpus/" 2>/dev/null || true
# The shipped scenes, templates and assets that fit an input, named by their content path (the
# larger templates come in through fuzz/corpus/template-instances.json, which copies them).
max_len=32768
(cd "$root/content" && find . -name '*.json' -size -"$max_len"c -print0) | while IFS= read -r -d '' doc; do
  name="shipped-$(echo "${doc#./}" | tr '/ ()' '_____')"
  cp -n "$root/content/$doc" "$build/corpus/$name" 2>/dev/null || true
done
runs=()
[[ -n "${FUZZ_RUNS:-}" ]] && runs=(-runs="$FUZZ_RUNS")
# Worker logs (fuzz-N.log) go to the working directory.
cd "$build"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
"$build/content_fuzz" "$build/corpus" \
  -dict="$root/fuzz/content.dict" -max_total_time="$seconds" "${runs[@]}" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
  -jobs="$jobs" -workers="$jobs" \
  -artifact_prefix="$build/findings/" -print_final_stats=1
