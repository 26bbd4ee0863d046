#!/usr/bin/env bash
# Plays one script into the real program and checks what a player would
# see: the game still running at the script's end, the stage loaded (its 17
# character paths on standard output), and, where the script takes both, the
# menu after the game looking as it did before it.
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
for shot in "$out"/*.png; do
  size=$(identify -format '%wx%h' "$shot")
  if [ "$size" != "800x600" ]; then
    echo "FAIL: $(basename "$shot") is $size, expected 800x600"
    status=1
  fi
done
[ $status -eq 0 ] && echo "e2e playthrough $(basename "$3"): as expected"
exit $status
