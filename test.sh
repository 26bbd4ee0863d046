#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
bash scripts/build.sh
ctest --test-dir build -j"$(nproc)" --output-on-failure -E "^e2e_"

# The real program's runs under Xvfb mostly wait on held keys: they go after
# the tests that keep the processors busy, four at a time, each on an X server
# of its own. Meanwhile the sanitized and the fuzzing builds compile at the
# lowest priority, which takes no time from a frame that needs it.
builds_log=$(mktemp)
set -m  # the builds in a process group of their own, to stop them whole
(
  nice -n 19 bash scripts/sanitize.sh build
  if [ -f .ci/fuzz.sh ]; then
    nice -n 19 bash .ci/fuzz.sh build
  fi
) >"$builds_log" 2>&1 &
builds=$!
set +m
e2e=0
ctest --test-dir build -j4 --output-on-failure -R "^e2e_" || e2e=$?
if [ "$e2e" -ne 0 ]; then
  kill -- "-$builds" 2>/dev/null || true
  exit "$e2e"
fi
if ! wait "$builds"; then
  cat "$builds_log"
  echo "the sanitized or the fuzzing build failed"
  exit 1
fi
tail -n 3 "$builds_log"
rm -f "$builds_log"

bash scripts/sanitize.sh test
if [ -f .ci/fuzz.sh ]; then
  bash .ci/fuzz.sh run
fi
