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
out=$4
bash "$here/../e2e_playthrough/run.sh" "$@"
inside=660x520+100+50
convert "$out/first_scene.png" -crop $inside +repage "$out/first_inside.png"
convert "$out/ten_back.png" -crop $inside +repage "$out/ten_back_inside.png"
differ=$(compare -metric AE -fuzz 8% "$out/first_inside.png" "$out/ten_back_inside.png" null: 2>&1 || true)
if [ "${differ%%.*}" -gt 3000 ]; then
  echo "FAIL: ten steps forward and ten back differ from where they began in $differ pixels"
  exit 1
fi
echo "e2e walk: ten forward and ten back show the first scene again"
