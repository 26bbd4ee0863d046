#!/usr/bin/env bash
# Runs the game under Xvfb from a Data folder that holds one known picture,
# checks the screenshot and the exit code after a window-manager close.
set -euo pipefail
game=$1
wm_close=$2
out=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Data/image/Title"
# The title's first picture is drawn at (227, 100), scale 1.
convert -size 100x60 xc:'#ff00ff' "PNG32:$work/Data/image/Title/School.png"

cd "$work"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
xvfb-run -a -n "${QM_XVFB_FIRST:-99}" -s "-screen 0 1024x768x24" bash -c '
  set -u
  "$0" 2>game.err & pid=$!
  win=$(timeout 20 xdotool search --sync --onlyvisible --name "^Quill&Moss$" | head -n 1)
  sleep 2
  import -window "$win" shot.png
  "$1" "$win"
  code=0
  for i in $(seq 1 100); do
    if ! kill -0 $pid 2>/dev/null; then break; fi
    sleep 0.1
  done
  if kill -0 $pid 2>/dev/null; then kill -9 $pid; echo killed > exitcode; exit 0; fi
  wait $pid || code=$?
  echo $code > exitcode
' "$game" "$wm_close"

cp shot.png "$out/e2e_window.png" || true
status=0
code=$(cat exitcode)
if [ "$code" != "0" ]; then
  echo "FAIL: the game ended with '$code' after the window was closed"
  cat game.err || true
  status=1
fi

size=$(identify -format '%wx%h' shot.png)
if [ "$size" != "800x600" ]; then
  echo "FAIL: client area is $size, expected 800x600"
  status=1
fi

pixel() { convert shot.png -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:; }
check() {
  local x=$1 y=$2 want=$3 got
  got=$(pixel "$x" "$y")
  if [ "$got" != "$want" ]; then
    echo "FAIL: pixel ($x, $y) is $got, expected $want"
    status=1
  fi
}
magenta=255,0,255
black=0,0,0
# Inside the picture, near each corner, and just outside it.
check 229 102 $magenta
check 325 102 $magenta
check 229 157 $magenta
check 325 157 $magenta
check 276 130 $magenta
check 224 130 $black
check 330 130 $black
check 276 96 $black
check 276 164 $black

if [ $status -eq 0 ]; then
  echo "e2e window: picture in place, exit code 0"
fi
exit $status
