#!/usr/bin/env bash
# The stone left on the road, in the real program: the fall shows its
# game-over picture over the scene, and the steps back show the scene of
# eight steps before the fall again. Only the inside of the pages is
# compared (the page pictures in the corners follow time-based page turns);
# the game-over picture is a panel across the middle of the pages.
# usage: run_stone.sh GAME DATA_DIR SCRIPT OUT_DIR
set -euo pipefail
here=$(dirname "$0")
export E2E_SHOT_RULES="lost before 560x200+120+200 -ge 20000 the fall on the stone shows no game-over picture where it stands
after before inside -le 3000 stepping back over the fall differs from the scene before it"
bash "$here/../e2e_playthrough/run.sh" "$@"
echo "e2e stone: the fall shows its picture and stepping back undoes it"
