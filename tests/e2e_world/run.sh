#!/usr/bin/env bash
# The road walked by hand in the real program under Xvfb, far in and back
# again: on the way back each screenshot shows the scene of the same world
# step on the way there, and eighty steps in the scene is another one.
# Only the inside of the pages is compared: the book's page pictures in the
# corners follow the page turns, which go by time.
# usage: run.sh GAME DATA_DIR OUT_DIR
set -euo pipefail
here=$(dirname "$0")
export E2E_SHOT_RULES="back_* there_* inside -le 3000 the way back differs from the way there
there_82 there_2 inside -ge 50000 eighty steps in, the scene has barely changed: the walk did not walk"
bash "$here/../e2e_playthrough/run.sh" "$1" "$2" "$here/../walk/scripts/walk_far.play" "$3"
echo "e2e world: the way back shows the way there"
