#!/usr/bin/env bash
# QuillMossFull on screens without an 800x600 mode of 32-bit colour: the one
# line names the missing mode, the exit code is the display's (3).
set -uo pipefail
full=$1
build=$2
if ! command -v xvfb-run >/dev/null; then
  echo "SKIP: xvfb-run is not installed"
  exit 77
fi
cd "$build"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
want="QuillMoss: the display could not be set up: no 800x600 display mode of 32-bit colour"
status=0
for screen in 1024x768x24 800x600x16; do
  err=$(mktemp)
  xvfb-run -a -s "-screen 0 $screen" timeout 30 "$full" 2>"$err" >/dev/null
  code=$?
  if [ "$code" != 3 ]; then
    echo "FAIL: on $screen QuillMossFull ended with $code, expected 3"
    status=1
  fi
  if [ "$(cat "$err")" != "$want" ]; then
    echo "FAIL: on $screen QuillMossFull said:"
    cat "$err"
    status=1
  fi
  rm -f "$err"
done
[ $status -eq 0 ] && echo "no 800x600 mode of 32-bit colour: one line naming it, exit code 3"
exit $status
