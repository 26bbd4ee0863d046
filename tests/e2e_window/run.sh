#!/usr/bin/env bash
# Runs the game under Xvfb from a Data folder that holds one known picture,
# checks the screenshot and the exit code after a window-manager close.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1
wm_close=$2
out=$3
source "$here/../support/e2e.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Data/image/Title"
# The title's first picture is drawn at (227, 100), scale 1.
convert -size 100x60 xc:'#ff00ff' "PNG32:$work/Data/image/Title/School.png"

cd "$work"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
export E2E_LIB="$here/../support/e2e.sh" E2E_WM_CLOSE="$wm_close"
status=0
# The shot waits for the picture's middle to show; the checks below look at
# its edges.
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -u
  source "$E2E_LIB"
  trap '"'"'[ -f exitcode ] || e2e_exit_code >exitcode'"'"' EXIT
  e2e_start "$0"
  e2e_await_pixels shot.png 276 130 255,0,255
  "$E2E_WM_CLOSE" "$E2E_WIN"
  e2e_await_exit >exitcode
' "$game" || status=1

cp shot.png "$out/e2e_window.png" || true
code=$(cat exitcode 2>/dev/null || echo none)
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

check() {
  local wrong
  if ! wrong=$(e2e_pixels_are shot.png "$@"); then
    echo "FAIL: pixel $wrong"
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
