#!/usr/bin/env bash
# Starts a new game in the real program the way a player does (Enter to the
# menu, a click on Start, the whole opening), twice: on a copy of the Data
# folder, and on a copy with one object data file missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1
wm_close=$2
data=$3
out=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Plays the road into a game in folder $1; leaves stdout, stderr, the exit
# code ("running" when the game was still up and then closed) and a
# screenshot of the stage there.
play() {
  (cd "$1" && xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -u
    source "$E2E_LIB"
    trap '"'"'[ -f exitcode ] || e2e_exit_code >exitcode'"'"' EXIT
    e2e_start "$0"
    e2e_press Return
    e2e_await menu 1.1
    e2e_click 400 365
    # The whole opening (51 steps of 240 ms), then the stage, unless its
    # load ends the game.
    in_stage_or_ended() { e2e_is stage one || e2e_ended; }
    e2e_until in_stage_or_ended || true
    if e2e_running; then
      e2e_grab stage.png
      echo running >exitcode
      "$E2E_WM_CLOSE" "$E2E_WIN"
      e2e_await_exit >/dev/null
    fi
  ' "$game") || true
}

status=0
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
export E2E_LIB="$here/../support/e2e.sh" E2E_WM_CLOSE="$wm_close"

good="$work/good"
mkdir -p "$good"
cp -r "$data" "$good/Data"
play "$good"
cp "$good/stage.png" "$out/e2e_new_game_stage.png" 2>/dev/null || true
if [ "$(cat "$good/exitcode")" != "running" ]; then
  echo "FAIL: the game ended with '$(cat "$good/exitcode")' before reaching the stage"
  cat "$good/game.err"
  status=1
fi
expected=$(tr -s ' \t\r\n' '\n' < "$good/Data/Address/One/Char_Normal.txt" | sed '/^$/d' | head -n 17)
if [ "$(grep -v '^probe ' "$good/game.out")" != "$expected" ]; then
  echo "FAIL: standard output is not the 17 character image paths:"
  grep -v '^probe ' "$good/game.out"
  status=1
fi

bad="$work/bad"
mkdir -p "$bad"
cp -r "$data" "$bad/Data"
victim=$(tr -s ' \t\r\n' '\n' < "$bad/Data/Text/One/Coll_OBJ.txt" | sed -n 8p)
rm "$bad/$(echo "$victim" | tr '\\' '/')"
play "$bad"
if [ "$(cat "$bad/exitcode")" != "1" ]; then
  echo "FAIL: without $victim the game ended with '$(cat "$bad/exitcode")', expected 1"
  status=1
fi
# The game's last word is that file's one line (pictures it could not read,
# the debug colours among them, are named before it).
want="QuillMoss: $victim: cannot be opened: No such file or directory"
if [ "$(tail -n 1 "$bad/game.err")" != "$want" ] || [ "$(grep -c 'Data\\Text' "$bad/game.err")" != "1" ]; then
  echo "FAIL: without $victim stderr does not end with its one line:"
  cat "$bad/game.err"
  status=1
fi

if [ $status -eq 0 ]; then
  echo "e2e new game: the stage loads its 17 character paths; a missing data file ends with its line and code 1"
fi
exit $status
