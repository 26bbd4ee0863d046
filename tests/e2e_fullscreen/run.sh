#!/usr/bin/env bash
# QuillMossFull on an 800x600x24 Xvfb screen under openbox, from the folder
# that holds Data: its window covers the screen, full screen, and shows what
# QuillMoss shows in its window (screenshots of the intro's first picture,
# compared along the book's edges, which the intro's later pictures never
# reach); closing it as a window manager does ends it with code 0.
set -uo pipefail
full=$1
windowed=$2
wm_close=$3
build=$4
out=$5

for tool in xvfb-run Xvfb openbox xdotool xprop import compare convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done
if [ -z "$wm_close" ]; then
  echo "SKIP: built without libx11, so without the window-manager close"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$build"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy WORK="$work"

# The windowed program's client area, for comparison.
xvfb-run -a -n "${QM_XVFB_FIRST:-99}" -s "-screen 0 1024x768x24" bash -c '
  "$0" 2>"$WORK/window.err" & pid=$!
  win=$(timeout 20 xdotool search --sync --onlyvisible --name "^Quill&Moss$" | head -n 1)
  sleep 1.5
  import -window "$win" "$WORK/window.png"
  kill $pid
  wait $pid 2>/dev/null
  exit 0
' "$windowed"

xvfb-run -a -n "${QM_XVFB_FIRST:-99}" -s "-screen 0 800x600x24" bash -c '
  openbox >"$WORK/openbox.log" 2>&1 & wm=$!
  for i in $(seq 1 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
  "$0" 2>"$WORK/full.err" & pid=$!
  win=$(timeout 20 xdotool search --sync --onlyvisible --name "^Quill&Moss$" | head -n 1)
  sleep 1.5
  xdotool getwindowgeometry "$win" >"$WORK/geometry" 2>&1
  xprop -id "$win" _NET_WM_STATE >"$WORK/state" 2>&1
  import -window root "$WORK/full.png"
  "$1" "$win"
  for i in $(seq 1 100); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 $pid 2>/dev/null; then
    kill -9 $pid
    echo killed >"$WORK/exitcode"
  else
    code=0
    wait $pid || code=$?
    echo $code >"$WORK/exitcode"
  fi
  kill $wm
  wait $wm 2>/dev/null
  exit 0
' "$full" "$wm_close"

cp "$work/full.png" "$out/e2e_fullscreen.png" 2>/dev/null || true
cp "$work/window.png" "$out/e2e_fullscreen_windowed.png" 2>/dev/null || true
status=0
fail() {
  echo "FAIL: $*"
  status=1
}

[ "$(cat "$work/exitcode" 2>/dev/null)" = 0 ] || fail "QuillMossFull ended with '$(cat "$work/exitcode" 2>/dev/null)' after the close"
grep -q "Position: 0,0" "$work/geometry" || fail "window not at the screen's corner: $(cat "$work/geometry")"
grep -q "Geometry: 800x600" "$work/geometry" || fail "window not the screen's size: $(cat "$work/geometry")"
grep -q "_NET_WM_STATE_FULLSCREEN" "$work/state" || fail "the window manager does not hold it full screen: $(cat "$work/state")"
for shot in full window; do
  size=$(identify -format '%wx%h' "$work/$shot.png" 2>/dev/null)
  [ "$size" = 800x600 ] || fail "$shot screenshot is '$size', expected 800x600"
done

# The book's edges, where the frame and the page pictures lie.
if [ $status -eq 0 ]; then
  for strip in 800x40+0+0 800x40+0+560 40x600+0+0 40x600+760+0; do
    convert "$work/full.png" -crop "$strip" +repage "$work/a.png"
    convert "$work/window.png" -crop "$strip" +repage "$work/b.png"
    differ=$(compare -metric AE -fuzz 3% "$work/a.png" "$work/b.png" null: 2>&1)
    if [ "$differ" != 0 ]; then
      fail "strip $strip: $differ pixels differ from the windowed program's"
    fi
  done
  # And not a black screen: the book is there.
  mean=$(convert "$work/full.png" -colorspace Gray -format '%[fx:int(255*mean)]' info:)
  [ "$mean" -gt 40 ] || fail "the screen is dark (mean $mean)"
fi

if [ $status -ne 0 ]; then
  echo "--- QuillMossFull said:"
  cat "$work/full.err" 2>/dev/null
fi
[ $status -eq 0 ] && echo "e2e full screen: the book fills the 800x600 screen, exit code 0 after the close"
exit $status
