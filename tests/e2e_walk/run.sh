#!/usr/bin/env bash
# The walking script in the real program: the playthrough's own checks (the
# game still running at the end, the stage loaded, the menu after the game as
# it was before it), then ten steps forward and ten back by hand must show
# the scene they began from. Only the inside of the pages is
# compared: the book's page pictures in the corners follow the page turns,
# which go by time, and a step taken while a turn still runs turns none.
# usage: run.sh GAME DATA_DIR SCRIPT OUT_DIR
set -euo pipefail
here=$(dirname "$0")
export E2E_SHOT_RULES="ten_back first_scene inside -le 3000 ten steps forward and ten back differ from where they began"
bash "$here/../e2e_playthrough/run.sh" "$@"
echo "e2e walk: ten forward and ten back show the first scene again"
