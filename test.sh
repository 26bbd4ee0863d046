#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
bash scripts/build.sh
# The real program's runs under Xvfb go after the others, so that a busy
# processor cannot make them miss a held key; the two whole roads run side by side.
ctest --test-dir build -j"$(nproc)" --output-on-failure -E "^e2e_"
ctest --test-dir build -j2 --output-on-failure -R "^e2e_"
bash scripts/sanitize.sh
if [ -f .ci/fuzz.sh ]; then
  bash .ci/fuzz.sh
fi
