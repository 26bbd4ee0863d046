#!/usr/bin/env bash
# Starts a new game in the real program the way a player does (Enter to the
# menu, a click on Start, the whole opening), three times: on a copy of the
# Data folder, where it says nothing on stderr; on a copy with one object
# data file missing, where it says only that; and with no audio device,
# where it says so in one message box (the design shows one for every sound
# it cannot create, open or play: 14 before the title, then one at every
# step), dismissed with Enter, and then plays mute.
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
# screenshot of the stage there, and one of every message box that came up
# (boxes.sh). In the stage, the auto-walk goes on to step 10, a page sound
# each.
play() {
  (cd "$1" && xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -u
    source "$E2E_LIB"
    trap '"'"'[ -f exitcode ] || e2e_exit_code >exitcode'"'"' EXIT
    # The first box comes before the window, while the title makes its sounds.
    bash "$E2E_BOXES" $$ &
    e2e_start "$0"
    e2e_press Return
    e2e_await menu 1.1
    e2e_click 400 365
    # The whole opening (51 steps of 240 ms), then the stage, unless its
    # load ends the game.
    in_stage_or_ended() { e2e_is stage one || e2e_ended; }
    e2e_until in_stage_or_ended || true
    if e2e_running; then
      e2e_await step 10
      e2e_grab stage.png
      echo running >exitcode
      "$E2E_WM_CLOSE" "$E2E_WIN"
      e2e_await_exit >/dev/null
    fi
  ' "$game") || true
}

status=0
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
export E2E_LIB="$here/../support/e2e.sh" E2E_WM_CLOSE="$wm_close" E2E_BOXES="$here/boxes.sh"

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
# A normal start, from the title through a new game, says nothing.
if [ -s "$good/game.err" ]; then
  echo "FAIL: a normal game wrote to stderr:"
  cat "$good/game.err"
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
# The game's last word, and its only one, is that file's one line.
want="QuillMoss: $victim: cannot be opened: No such file or directory"
if [ "$(cat "$bad/game.err")" != "$want" ]; then
  echo "FAIL: without $victim stderr does not end with its one line:"
  cat "$bad/game.err"
  status=1
fi

mute="$work/mute"
mkdir -p "$mute"
cp -r "$data" "$mute/Data"
SDL_AUDIODRIVER=no_such_audio_device play "$mute"
boxes=$(find "$mute" -maxdepth 1 -name 'box_*.png' | wc -l)
if [ "$boxes" != 1 ]; then
  echo "FAIL: without an audio device $boxes message boxes came up, expected 1"
  status=1
else
  cp "$mute"/box_*.png "$out/e2e_new_game_no_sound_box.png"
  # Words that cannot be drawn (no glyphs, no UTF-8 character type) leave a
  # box only as wide as its button.
  if [ "$(cat "$mute"/box_*.width)" -lt 300 ]; then
    echo "FAIL: the message box is $(cat "$mute"/box_*.width) pixels wide: its words are not drawn"
    status=1
  fi
fi
if [ "$(cat "$mute/exitcode")" != "running" ]; then
  echo "FAIL: without an audio device the game did not play into the stage (it ended with '$(cat "$mute/exitcode")')"
  status=1
fi
want_box="QuillMoss: ERROR: DirectSound 생성실패[CSound::OnCreate()]"
if [ "$(wc -l <"$mute/game.err")" != 2 ] || [ "$(grep -c '^QuillMoss: no audio output: ' "$mute/game.err")" != 1 ] ||
   [ "$(grep -cxF "$want_box" "$mute/game.err")" != 1 ]; then
  echo "FAIL: without an audio device stderr is not one line for the output and one for the box:"
  cat "$mute/game.err"
  status=1
fi

if [ $status -eq 0 ]; then
  echo "e2e new game: the stage loads its 17 character paths, saying nothing; a missing data file ends with its" \
    "line and code 1; without an audio device one message box, then a mute game"
fi
exit $status
