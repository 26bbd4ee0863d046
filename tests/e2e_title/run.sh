#!/usr/bin/env bash
# Plays the title of the real program under Xvfb from a Data folder of flat
# coloured pictures: the intro, Enter to the menu, the help pages and back,
# and the quit button, which must end the process with code 0.
set -euo pipefail
game=$1
out=$2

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
xvfb-run -a -n "${QM_XVFB_FIRST:-99}" -s "-screen 0 1024x768x24" bash -c '
  set -u
  "$0" 2>game.err & pid=$!
  win=$(timeout 20 xdotool search --sync --onlyvisible --name "^Quill&Moss$" | head -n 1)
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  sleep 1
  import -window "$win" school.png
  sleep 3.3
  import -window "$win" logo.png
  # Held as a hand holds it: a frame under a loaded Xvfb can outlast a tap.
  xdotool keydown --window "$win" Return; sleep 0.15; xdotool keyup --window "$win" Return
  sleep 1
  import -window "$win" menu.png
  # A press as long as a hand makes it (a frame under Xvfb can outlast
  # xdotool'"'"'s own click).
  click() { xdotool mousedown 1; sleep 0.15; xdotool mouseup 1; }
  xdotool mousemove --window "$win" 400 425
  sleep 0.3
  click
  sleep 1.5
  import -window "$win" help1.png
  for shot in help2 help3 back; do
    click
    sleep 1.5
    import -window "$win" $shot.png
  done
  xdotool mousemove --window "$win" 400 545
  sleep 0.3
  click
  for i in $(seq 1 100); do
    if ! kill -0 $pid 2>/dev/null; then break; fi
    sleep 0.1
  done
  if kill -0 $pid 2>/dev/null; then kill -9 $pid; echo killed > exitcode; exit 0; fi
  code=0
  wait $pid || code=$?
  echo $code > exitcode
' "$game"

status=0
for shot in school logo menu help1 help2 help3 back; do
  cp "$shot.png" "$out/e2e_title_$shot.png" 2>/dev/null || { echo "FAIL: no screenshot $shot"; status=1; }
done
code=$(cat exitcode)
if [ "$code" != "0" ]; then
  echo "FAIL: the game ended with '$code' after the quit button"
  cat game.err || true
  status=1
fi

pixel() { convert "$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
check() {
  local shot=$1 x=$2 y=$3 want=$4 got
  got=$(pixel "$shot" "$x" "$y" 2>/dev/null || echo none)
  if [ "$got" != "$want" ]; then
    echo "FAIL: $shot ($x, $y) is $got, expected $want"
    status=1
  fi
}
magenta=255,0,255; green=0,255,0; orange=255,128,0; blue=0,0,255; yellow=255,255,0
red=255,0,0; cyan=0,255,255; grey=128,128,128; black=0,0,0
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
