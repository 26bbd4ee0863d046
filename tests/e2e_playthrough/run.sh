#!/usr/bin/env bash
# Plays one script into the real program and checks what a player would
# see: the script played to its end with the game still running, the stage
# loaded (its 17 character paths on standard output), and, where the script
# takes both, the menu after the game looking as it did before it, and each
# scene walked back to after a lost hazard (after_NAME) looking as it did
# before the loss (before_NAME). A caller adds rules of its own in
# $E2E_SHOT_RULES (tests/support/e2e.sh).
# usage: run.sh GAME DATA_DIR SCRIPT OUT_DIR
set -euo pipefail
here=$(dirname "$0")
out=$4
rm -rf "$out"
source "$here/../support/e2e.sh"
# Only the inside of the pages is compared after a loss: the page pictures
# in the corners follow the page turns, which go by time. A few things are
# placed back a little off on purpose (the owl, about 4500 pixels, is the
# most); a step too many or too few moves the whole scene by 30 pixels and
# differs in tens of thousands. On the menu the pointer and the hovered
# button may differ.
export E2E_SHOT_RULES="menu_again menu full -le 12000 the menu after the game differs from the menu before it
after_* before_* inside -le 8000 the scene walked back to differs from the one before the loss
${E2E_SHOT_RULES:-}"

status=0
bash "$here/play.sh" "$@" || status=1
if [ "$(cat "$out/exitcode")" != "running" ]; then
  echo "FAIL: the game ended with '$(cat "$out/exitcode")' before the script's end"
  cat "$out/game.err"
  status=1
fi
if [ "$(grep -c -v '^probe ' "$out/game.out")" -lt 17 ]; then
  echo "FAIL: the stage did not load (standard output: $(grep -c -v '^probe ' "$out/game.out") lines)"
  status=1
fi
for before in "$out"/before_*.png; do
  [ -f "$before" ] || continue
  name=$(basename "$before" .png)
  if [ ! -f "$out/after_${name#before_}.png" ]; then
    echo "FAIL: $name.png has no after_${name#before_}.png"
    status=1
  fi
done
e2e_check_shots "$out" || status=1
for shot in "$out"/*.png; do
  size=$(identify -format '%wx%h' "$shot")
  if [ "$size" != "800x600" ]; then
    echo "FAIL: $(basename "$shot") is $size, expected 800x600"
    status=1
  fi
done
[ $status -eq 0 ] && echo "e2e playthrough $(basename "$3"): as expected"
exit $status
