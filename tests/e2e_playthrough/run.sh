#!/usr/bin/env bash
# Plays one script into the real program and checks what a player would
# see: the game still running at the script's end, the stage loaded (its 17
# character paths on standard output), and, where the script takes both, the
# menu after the game looking as it did before it, and each scene walked
# back to after a lost hazard (after_NAME) looking as it did before the loss
# (before_NAME).
# usage: run.sh GAME DATA_DIR SCRIPT OUT_DIR
set -euo pipefail
here=$(dirname "$0")
out=$4
rm -rf "$out"
bash "$here/play.sh" "$@"

status=0
if [ "$(cat "$out/exitcode")" != "running" ]; then
  echo "FAIL: the game ended with '$(cat "$out/exitcode")' before the script's end"
  cat "$out/game.err"
  status=1
fi
if [ "$(grep -c . "$out/game.out")" -lt 17 ]; then
  echo "FAIL: the stage did not load (standard output: $(wc -l < "$out/game.out") lines)"
  status=1
fi
if [ -f "$out/menu.png" ] && [ -f "$out/menu_again.png" ]; then
  # The pointer and the hovered button may differ; the rest must not.
  differ=$(compare -metric AE -fuzz 8% "$out/menu.png" "$out/menu_again.png" null: 2>&1 || true)
  if [ "${differ%%.*}" -gt 12000 ]; then
    echo "FAIL: the menu after the game differs from the menu before it in $differ pixels"
    status=1
  fi
fi
# Only the inside of the pages is compared: the page pictures in the corners
# follow the page turns, which go by time.
inside=660x520+100+50
mkdir -p "$out/inside"
for before in "$out"/before_*.png; do
  [ -f "$before" ] || continue
  name=$(basename "$before" .png)
  name=${name#before_}
  after="$out/after_$name.png"
  if [ ! -f "$after" ]; then
    echo "FAIL: before_$name.png has no after_$name.png"
    status=1
    continue
  fi
  convert "$before" -crop $inside +repage "$out/inside/before_$name.png"
  convert "$after" -crop $inside +repage "$out/inside/after_$name.png"
  differ=$(compare -metric AE -fuzz 8% "$out/inside/before_$name.png" "$out/inside/after_$name.png" null: 2>&1 || true)
  # A few things are placed back a little off on purpose (the owl, about
  # 4500 pixels, is the most); a step too many or too few moves the whole
  # scene by 30 pixels and differs in tens of thousands.
  if [ "${differ%%.*}" -gt 8000 ]; then
    echo "FAIL: $name: the scene walked back to differs from the one before the loss in $differ pixels"
    status=1
  fi
done
for shot in "$out"/*.png; do
  size=$(identify -format '%wx%h' "$shot")
  if [ "$size" != "800x600" ]; then
    echo "FAIL: $(basename "$shot") is $size, expected 800x600"
    status=1
  fi
done
[ $status -eq 0 ] && echo "e2e playthrough $(basename "$3"): as expected"
exit $status
