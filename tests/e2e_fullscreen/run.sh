#!/usr/bin/env bash
# QuillMossFull on an 800x600x24 Xvfb screen under openbox, from the folder
# that holds Data: its window covers the screen, full screen, and shows what
# QuillMoss shows in its window (screenshots of the intro's first picture,
# compared along the book's edges, which the intro's later pictures never
# reach); closing it as a window manager does ends it with code 0.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/e2e.sh"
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

# The strips along the book's edges, where the frame and the page pictures
# lie, in which the full screen differs from the window: one line each.
edges_differ() {
  local strip differ
  for strip in 800x40+0+0 800x40+0+560 40x600+0+0 40x600+760+0; do
    differ=$(e2e_differ "$WORK/full.png" "$WORK/window.png" "$strip" 3%)
    [ "$differ" = 0 ] || echo "strip $strip: $differ pixels differ from the windowed program's"
  done
}
export -f edges_differ

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$build"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy WORK="$work" E2E_LIB="$here/../support/e2e.sh"
export E2E_OUT="$work/window.out" E2E_ERR="$work/window.err"
status=0

# The windowed program's client area, for comparison, once it stays the same.
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -u
  source "$E2E_LIB"
  trap e2e_exit_code EXIT
  e2e_start "$0"
  e2e_shot "$WORK" window
' "$windowed" >/dev/null || status=1

export E2E_OUT="$work/full.out" E2E_ERR="$work/full.err"
xvfb-run -a -s "-screen 0 800x600x24" bash -c '
  set -u
  source "$E2E_LIB"
  openbox >"$WORK/openbox.log" 2>&1 & wm=$!
  trap '"'"'[ -f "$WORK/exitcode" ] || e2e_exit_code >"$WORK/exitcode"; kill $wm; wait $wm 2>/dev/null'"'"' EXIT
  wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
  e2e_until wm_up || e2e_fail "openbox did not start within $e2e_timeout_ms ms"
  e2e_start "$0"
  # Until the window manager holds it full screen over the whole screen,
  # and the screen shows the book edges the windowed program showed.
  filled() {
    xdotool getwindowgeometry "$E2E_WIN" >"$WORK/geometry" 2>&1
    xprop -id "$E2E_WIN" _NET_WM_STATE >"$WORK/state" 2>&1
    import -window root "$WORK/full.png"
    grep -q "Position: 0,0" "$WORK/geometry" && grep -q "Geometry: 800x600" "$WORK/geometry" &&
      grep -q _NET_WM_STATE_FULLSCREEN "$WORK/state" && [ -z "$(edges_differ)" ]
  }
  e2e_until filled || true
  "$1" "$E2E_WIN"
  e2e_await_exit >"$WORK/exitcode"
' "$full" "$wm_close" || status=1

cp "$work/full.png" "$out/e2e_fullscreen.png" 2>/dev/null || true
cp "$work/window.png" "$out/e2e_fullscreen_windowed.png" 2>/dev/null || true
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
  differ=$(edges_differ)
  [ -z "$differ" ] || fail "$differ"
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
