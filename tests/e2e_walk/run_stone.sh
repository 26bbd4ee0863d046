#!/usr/bin/env bash
# The stone left on the road, in the real program: the fall shows its
# game-over picture over the scene, and the steps back show the scene of
# eight steps before the fall again. Only the inside of the pages is
# compared (the page pictures in the corners follow time-based page turns).
# usage: run_stone.sh GAME DATA_DIR SCRIPT OUT_DIR
set -euo pipefail
here=$(dirname "$0")
out=$4
bash "$here/../e2e_playthrough/run.sh" "$@"
inside=660x520+100+50
for shot in before lost after; do
  convert "$out/$shot.png" -crop $inside +repage "$out/${shot}_inside.png"
done
# The game-over picture: a panel across the middle of the pages.
panel=560x200+120+200
convert "$out/before.png" -crop $panel +repage "$out/before_panel.png"
convert "$out/lost.png" -crop $panel +repage "$out/lost_panel.png"
covered=$(compare -metric AE -fuzz 8% "$out/before_panel.png" "$out/lost_panel.png" null: 2>&1 || true)
if [ "${covered%%.*}" -lt 20000 ]; then
  echo "FAIL: the fall on the stone shows no game-over picture ($covered pixels changed where it stands)"
  exit 1
fi
differ=$(compare -metric AE -fuzz 8% "$out/before_inside.png" "$out/after_inside.png" null: 2>&1 || true)
if [ "${differ%%.*}" -gt 3000 ]; then
  echo "FAIL: stepping back over the fall differs from the scene before it in $differ pixels"
  exit 1
fi
echo "e2e stone: the fall shows its picture ($covered pixels) and stepping back undoes it"
