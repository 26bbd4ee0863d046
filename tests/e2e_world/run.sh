#!/usr/bin/env bash
# The road walked by hand in the real program under Xvfb, far in and back
# again: on the way back each screenshot shows the scene of the same world
# step on the way there.
# Only the inside of the pages is compared: the book's page pictures in the
# corners follow the page turns, which go by time.
# usage: run.sh GAME DATA_DIR OUT_DIR
set -euo pipefail
here=$(dirname "$0")
out=$3
bash "$here/../e2e_playthrough/run.sh" "$1" "$2" "$here/../walk/scripts/walk_far.play" "$out"

inside=660x520+100+50
status=0
for step in 2 28 55; do
  convert "$out/there_$step.png" -crop $inside +repage "$out/there_${step}_inside.png"
  convert "$out/back_$step.png" -crop $inside +repage "$out/back_${step}_inside.png"
  differ=$(compare -metric AE -fuzz 8% "$out/there_${step}_inside.png" "$out/back_${step}_inside.png" \
           "$out/diff_$step.png" 2>&1 || true)
  echo "step $step: $differ pixels differ"
  if [ "${differ%%.*}" -gt 3000 ]; then
    echo "FAIL: $step steps in, the way back differs from the way there in $differ pixels"
    status=1
  fi
done

# The walk itself: eighty steps in, the scene is another one.
moved=$(compare -metric AE -fuzz 8% "$out/there_2_inside.png" "$out/there_82_inside.png" null: 2>&1 || true)
if [ "${moved%%.*}" -lt 50000 ]; then
  echo "FAIL: eighty steps in, the scene has barely changed ($moved pixels): the walk did not walk"
  status=1
fi

[ $status -eq 0 ] && echo "e2e world: the way back shows the way there"
exit $status
