#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, address and undefined-
# behaviour sanitizers in a build folder of their own, and runs each briefly.
# FUZZ_SECONDS=300 bash .ci/fuzz.sh runs longer.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-10}"
build=build-fuzz
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -fsanitize=fuzzer-no-link"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DQM_FUZZ=ON -DQM_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target fuzz_open_ogg fuzz_seeds
corpus="$build/corpus/open_ogg"
mkdir -p "$corpus"
"$build/fuzz/fuzz_seeds" "$corpus"
# Full stacks for every allocation: the one leak of the system's libvorbisfile
# that fuzz/lsan.supp names is only told apart from ours by its whole stack,
# which the fast unwinder loses inside the library (built without frame
# pointers).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$PWD/fuzz/lsan.supp:print_suppressions=1"
"$build/fuzz/fuzz_open_ogg" -max_total_time="$seconds" -max_len=32768 -dict=fuzz/ogg.dict -print_final_stats=1 "$corpus"
