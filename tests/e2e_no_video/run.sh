#!/usr/bin/env bash
# Runs each program with a video driver that does not exist and checks what
# it says and how it ends.
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
status=0
for game in "$@"; do
  name=$(basename "$game")
  SDL_VIDEODRIVER=no_such_driver SDL_AUDIODRIVER=dummy timeout 20 "$game" >out.txt 2>err.txt
  code=$?
  lines=$(wc -l <err.txt)
  want="QuillMoss: the game window could not be created: cannot start SDL video: "
  if [ "$code" != 2 ]; then
    echo "FAIL: $name ended with $code, expected 2 (no window)"
    status=1
  fi
  if [ "$lines" != 1 ] || [ "$(head -c ${#want} err.txt)" != "$want" ] || ! grep -q no_such_driver err.txt; then
    echo "FAIL: $name said, in $lines lines:"
    cat err.txt
    status=1
  fi
  if [ -s out.txt ]; then
    echo "FAIL: $name wrote to its standard output:"
    cat out.txt
    status=1
  fi
done
if [ $status -eq 0 ]; then
  echo "no video: one line each, exit code 2"
fi
exit $status
