#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game from the folder that holds Data.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
bash scripts/build.sh
cd build
exec ./QuillMoss
