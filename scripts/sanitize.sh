#!/usr/bin/env bash
# Builds everything with clang's address and undefined-behaviour sanitizers
# in build-asan/ and runs every test there; any report fails the run.
# QM_WERROR=ON (.ci/run sets it) makes every warning an error.
# usage: sanitize.sh [build|test]   (both, one after the other, by default)
set -euo pipefail
cd "$(dirname "$0")/.."
stage="${1:-all}"
build=build-asan
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DQM_WERROR="${QM_WERROR:-OFF}" >/dev/null
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
# The build runs the data generator, which is sanitized too.
if [ "$stage" != test ]; then
  cmake --build "$build" -j"$(nproc)"
fi
if [ "$stage" = build ]; then
  exit 0
fi
# Runs of the real program and of the SDL device inside an X server load the
# X client libraries and a GL driver, which keep allocations to the end and
# are unloaded before the leak check can name them: those runs keep every
# check but the leak check. Every other test runs with all of them.
real_machine='^(e2e_|sdl_.*in_x_server)'
ctest --test-dir "$build" -j"$(nproc)" --output-on-failure -E "$real_machine"
# A sanitized frame can outlast a 150 ms key press, so presses are held
# longer. The long walks along the road (the far walk, the whole
# playthroughs) count on every press landing on its step; their game code
# runs sanitized above on the fake device, so here only the short runs go.
long_walks='^e2e_(world_|playthrough_(solve|retry))'
QM_E2E_HOLD_MS=300 QM_E2E_GAP_MS=250 ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" \
  ctest --test-dir "$build" -j4 --output-on-failure -R "$real_machine" -E "$long_walks"
