#!/usr/bin/env bash
# Plays the title of the real program under Xvfb from a Data folder of flat
# coloured pictures: the intro, Enter to the menu, the help pages and back,
# and the quit button, which must end the process with code 0.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1
out=$2
source "$here/../support/e2e.sh"
export magenta=255,0,255 green=0,255,0 orange=255,128,0 blue=0,0,255 yellow=255,255,0
export red=255,0,0 cyan=0,255,255 grey=128,128,128 black=0,0,0

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
t="$work/Data/image/Title"
mkdir -p "$t"
pic() { convert -size "$2" xc:"$3" "PNG32:$t/$1.png"; }
pic School 100x60 '#ff00ff'
for i in 1 2 3 4 5 6 7; do pic "Tovrel_$i" 120x30 '#00ff00'; done
pic TeamName 346x60 '#ff8000'
pic MenuBar 800x60 '#0000ff'
for b in start help credits quit; do pic "main_$b" 200x50 '#ffff00'; done
pic help1 800x600 '#ff0000'
pic help2 800x600 '#00ffff'
pic help3 800x600 '#808080'

cd "$work"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
export E2E_LIB="$here/../support/e2e.sh"
# Each screenshot waits until it shows what is checked below (or the wait
# times out and the checks say what it showed instead).
status=0
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -u
  source "$E2E_LIB"
  trap '"'"'[ -f exitcode ] || e2e_exit_code >exitcode'"'"' EXIT
  e2e_start "$0"
  e2e_await_pixels school.png 276 130 $magenta
  e2e_await_pixels logo.png 250 55 $green
  e2e_press Return
  e2e_await menu 1.1
  e2e_await_pixels menu.png 400 130 $orange 100 300 $blue 400 485 $yellow
  e2e_click 400 425
  e2e_await help 1
  e2e_await_pixels help1.png 100 100 $red
  for shot in help2:3:$cyan help3:5:$grey; do
    IFS=: read -r name state colour <<<"$shot"
    e2e_click 400 425
    e2e_await help "$state"
    e2e_await_pixels "$name.png" 100 100 "$colour"
  done
  e2e_click 400 425
  e2e_await menu 1.1
  e2e_await_pixels back.png 400 130 $orange 400 485 $yellow
  # The quit button fades the menu out and ends the game, perhaps before
  # the button comes up again.
  e2e_move 400 545
  e2e_ms 50
  xdotool mousedown 1
  e2e_ms "$e2e_hold_ms"
  e2e_await button 1
  xdotool mouseup 1
  e2e_await_exit >exitcode
' "$game" || status=1

for shot in school logo menu help1 help2 help3 back; do
  cp "$shot.png" "$out/e2e_title_$shot.png" 2>/dev/null || { echo "FAIL: no screenshot $shot"; status=1; }
done
code=$(cat exitcode 2>/dev/null || echo none)
if [ "$code" != "0" ]; then
  echo "FAIL: the game ended with '$code' after the quit button"
  cat game.err || true
  status=1
fi

check() {
  local shot=$1 wrong
  shift
  if ! wrong=$(e2e_pixels_are "$shot.png" "$@"); then
    echo "FAIL: $shot $wrong"
    status=1
  fi
}
# Intro phase 0: the first picture alone; a little over 4 s in, the first logo.
check school 276 130 $magenta
check school 250 55 $black
check logo 250 55 $green
# The menu: heading, band and the four buttons (the pointer is elsewhere).
check menu 400 130 $orange
check menu 100 300 $blue
for y in 365 425 485 545; do check menu 400 $y $yellow; done
check menu 200 365 $black
# Help pages 1 to 3, then the menu again.
check help1 100 100 $red
check help2 100 100 $cyan
check help3 100 100 $grey
check back 400 130 $orange
check back 400 485 $yellow

if [ $status -eq 0 ]; then
  echo "e2e title: intro, menu, help pages and quit as expected, exit code 0"
fi
exit $status
