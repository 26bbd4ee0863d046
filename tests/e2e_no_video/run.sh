#!/usr/bin/env bash
# Runs each program where it cannot show a window and checks what it says
# and how it ends: a video driver that does not exist, no DISPLAY, and a
# DISPLAY where no X server runs (where SDL would otherwise fall back to its
# offscreen driver, show nothing and never end).
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
status=0

# A display number no server of this machine's uses.
dead=":$((4000 + RANDOM % 2000))"
while [ -e "/tmp/.X11-unix/X${dead#:}" ]; do
  dead=":$((4000 + RANDOM % 2000))"
done

# run WHAT GAME WANT ENV... (env's options first): GAME must end within 5 s with code 2 and one
# line on stderr starting with WANT, and nothing on stdout.
run() {
  local what=$1 game=$2 want=$3
  shift 3
  local name
  name="$(basename "$game") ($what)"
  local start=$SECONDS
  env -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_RUNTIME_DIR "$@" SDL_AUDIODRIVER=dummy \
    timeout 5 "$game" >out.txt 2>err.txt
  local code=$?
  local lines
  lines=$(wc -l <err.txt)
  if [ "$code" != 2 ]; then
    echo "FAIL: $name ended with $code after $((SECONDS - start)) s, expected 2 (no window) within 5 s"
    status=1
  fi
  if [ "$lines" != 1 ] || [ "$(head -c ${#want} err.txt)" != "$want" ]; then
    echo "FAIL: $name said, in $lines lines:"
    cat err.txt
    status=1
  fi
  if [ -s out.txt ]; then
    echo "FAIL: $name wrote to its standard output:"
    cat out.txt
    status=1
  fi
}

for game in "$@"; do
  run "a driver that does not exist" "$game" \
    "QuillMoss: the game window could not be created: cannot start SDL video: " SDL_VIDEODRIVER=no_such_driver
  if ! grep -q no_such_driver err.txt; then
    echo "FAIL: $(basename "$game") does not name the driver asked for"
    status=1
  fi
  none="QuillMoss: the game window could not be created: cannot start SDL video: no display to show the window on"
  run "no DISPLAY" "$game" "$none" -u SDL_VIDEODRIVER -u DISPLAY
  run "DISPLAY $dead, where no server runs" "$game" "$none" -u SDL_VIDEODRIVER DISPLAY="$dead"
  if ! grep -qF "DISPLAY is \"$dead\"" err.txt; then
    echo "FAIL: $(basename "$game") does not name the display it could not reach"
    status=1
  fi
done
if [ $status -eq 0 ]; then
  echo "no video, no display, a dead display: one line each, exit code 2"
fi
exit $status
