#!/usr/bin/env bash
# Starts a new game in the real program the way a player does (Enter to the
# menu, a click on Start, the whole opening), twice: on a copy of the Data
# folder, and on a copy with one object data file missing.
set -euo pipefail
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
  (cd "$1" && xvfb-run -a -n "${QM_XVFB_FIRST:-99}" -s "-screen 0 1024x768x24" bash -c '
    set -u
    stdbuf -oL "$0" >game.out 2>game.err & pid=$!
    win=$(timeout 20 xdotool search --sync --onlyvisible --name "^Quill&Moss$" | head -n 1)
    xdotool windowfocus --sync "$win" 2>/dev/null || true
    sleep 1
    # Input is polled once a frame: hold each press as a hand would.
    xdotool keydown --window "$win" Return; sleep 0.15; xdotool keyup --window "$win" Return
    sleep 1.5
    xdotool mousemove --window "$win" 400 365
    sleep 0.3
    xdotool mousedown 1; sleep 0.15; xdotool mouseup 1
    # The opening takes 51 steps of 240 ms; give a busy machine time.
    for i in $(seq 1 600); do
      if ! kill -0 $pid 2>/dev/null; then break; fi
      if [ "$(wc -l < game.out)" -ge 17 ]; then break; fi
      sleep 0.1
    done
    sleep 1
    if kill -0 $pid 2>/dev/null; then
      import -window "$win" stage.png
      "$1" "$win"
      for i in $(seq 1 100); do
        if ! kill -0 $pid 2>/dev/null; then break; fi
        sleep 0.1
      done
      if kill -0 $pid 2>/dev/null; then kill -9 $pid; fi
      echo running > exitcode
      exit 0
    fi
    code=0
    wait $pid || code=$?
    echo $code > exitcode
  ' "$game" "$wm_close")
}

status=0
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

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
if [ "$(cat "$good/game.out")" != "$expected" ]; then
  echo "FAIL: standard output is not the 17 character image paths:"
  cat "$good/game.out"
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
