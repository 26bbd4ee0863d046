#!/usr/bin/env bash
# Plays a script of tests/playthrough/scripts into the real program under
# Xvfb, with the timings the fake device plays it with: each press held
# 150 ms, each click's button held 150 ms (QM_E2E_HOLD_MS, with
# QM_E2E_GAP_MS after each, for a slower build whose frames may outlast a
# press). expect lines are skipped (the real
# program cannot be looked into), until lines wait their whole time, shot
# lines take a screenshot NAME.png into the output folder 400 ms later.
# usage: play.sh GAME DATA_DIR SCRIPT OUT_DIR
set -euo pipefail
game=$(realpath "$1")
data=$(realpath "$2")
script=$(realpath "$3")
mkdir -p "$4"
out=$(realpath "$4")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$data" "$work/Data"
cd "$work"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export QM_E2E_HOLD_MS="${QM_E2E_HOLD_MS:-150}" QM_E2E_GAP_MS="${QM_E2E_GAP_MS:-100}"
xvfb-run -a -n "${QM_XVFB_FIRST:-99}" -s "-screen 0 1024x768x24" bash -c '
  set -u
  script=$1 out=$2
  stdbuf -oL "$0" >game.out 2>game.err & pid=$!
  win=$(timeout 20 xdotool search --sync --onlyvisible --name "^Quill&Moss$" | head -n 1)
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  ms() { sleep "$(awk "BEGIN { print $1 / 1000 }")"; }
  while read -r line; do
    line=${line%%#*}
    set -- $line
    [ $# -eq 0 ] && continue
    case $1 in
      press)
        n=1
        [ $# -ge 3 ] && n=${3#x}
        for i in $(seq 1 "$n"); do
          xdotool keydown --window "$win" "$2"; ms $QM_E2E_HOLD_MS
          xdotool keyup --window "$win" "$2"; ms $QM_E2E_GAP_MS
        done ;;
      click)
        xdotool mousemove --window "$win" "$2" "$3"; ms 50
        xdotool mousedown 1; ms $QM_E2E_HOLD_MS; xdotool mouseup 1; ms $QM_E2E_GAP_MS ;;
      move) xdotool mousemove --window "$win" "$2" "$3"; ms 50 ;;
      wait) ms "$2" ;;
      until) ms "$5" ;;
      expect) ;;
      # A step turns a page for some 200 to 270 ms after it: the shot waits
      # for the turn to end, so that it shows the scene rather than the curl.
      shot) ms 400; import -window "$win" "$out/$2.png" ;;
      *) echo "unknown script line: $line" >&2; exit 2 ;;
    esac
    if ! kill -0 $pid 2>/dev/null; then echo "the game ended early" >&2; break; fi
  done < "$script"
  if kill -0 $pid 2>/dev/null; then
    xdotool key --window "$win" Escape 2>/dev/null || true
    kill $pid; wait $pid 2>/dev/null || true
    echo running > exitcode
  else
    code=0; wait $pid || code=$?; echo $code > exitcode
  fi
' "$game" "$script" "$out"
cp game.out "$out/game.out"
cp game.err "$out/game.err"
cp exitcode "$out/exitcode"
