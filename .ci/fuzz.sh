#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, address and undefined-
# behaviour sanitizers in a build folder of their own, and runs each briefly:
# FUZZ_SECONDS each (10 by default; FUZZ_SECONDS=3600 bash .ci/fuzz.sh for a
# long run). FUZZ_TARGETS="read_list read_pairs" runs only those.
# QM_WERROR=ON (.ci/run sets it) makes every warning an error.
# usage: fuzz.sh [build|run]   (both, one after the other, by default)
set -euo pipefail
cd "$(dirname "$0")/.."
stage="${1:-all}"
seconds="${FUZZ_SECONDS:-10}"
targets="${FUZZ_TARGETS:-open_ogg read_list read_pairs stage_load stage_play}"
build=build-fuzz
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -fsanitize=fuzzer-no-link"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DQM_FUZZ=ON -DQM_BUILD_TESTS=OFF -DQM_WERROR="${QM_WERROR:-OFF}" >/dev/null
# The build runs the data generator, sanitized too: the system libraries'
# own leaks are suppressed for it as scripts/sanitize.sh suppresses them.
if [ "$stage" != run ]; then
  LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp" \
    cmake --build "$build" --target fuzz_seeds fuzz_data_seeds $(printf 'fuzz_%s ' $targets)
fi
if [ "$stage" = build ]; then
  exit 0
fi
# Absolute paths: the stage load works in a folder of its own.
corpus="$PWD/$build/corpus"
artifacts="$PWD/$build/artifacts"
for target in open_ogg read_list read_pairs stage_load stage_play; do
  mkdir -p "$corpus/$target" "$artifacts/$target"
done
"$build/fuzz/fuzz_seeds" "$corpus/open_ogg"
"$build/fuzz/fuzz_data_seeds" "$build/Data" "$corpus/read_list" "$corpus/read_pairs" "$corpus/stage_load" \
  "$corpus/stage_play"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$PWD/fuzz/lsan.supp:print_suppressions=1"
for target in $targets; do
  options=(-max_len=4096 -dict=fuzz/data.dict)
  # The stage names its character's pictures on stdout at every load.
  # A folder of some 700 inputs read again every second would cost a sixth
  # of its executions: it is read once.
  if [ "$target" = stage_load ] || [ "$target" = stage_play ]; then
    options+=(-close_fd_mask=1 -reload=0)
  fi
  asan="${ASAN_OPTIONS:-}"
  if [ "$target" = open_ogg ]; then
    options=(-max_len=32768 -dict=fuzz/ogg.dict)
    # Full stacks for every allocation: the one leak of the system's
    # libvorbisfile that fuzz/lsan.supp names is only told apart from ours by
    # its whole stack, which the fast unwinder loses inside the library
    # (built without frame pointers). The other targets never call it and
    # run several times faster without.
    asan="${asan:+$asan:}fast_unwind_on_malloc=0"
  fi
  echo "== fuzz_$target for ${seconds} s"
  ASAN_OPTIONS="$asan" "$build/fuzz/fuzz_$target" -max_total_time="$seconds" "${options[@]}" \
    -artifact_prefix="$artifacts/$target/" -print_final_stats=1 "$corpus/$target"
done
