#!/usr/bin/env bash
# Configures and builds everything (programs, Data folder, tests) into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
# QM_WERROR=ON (.ci/run sets it) makes every warning an error.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_WERROR="${QM_WERROR:-OFF}" >/dev/null
cmake --build build -j"$(nproc)"
