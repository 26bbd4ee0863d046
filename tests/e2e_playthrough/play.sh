#!/usr/bin/env bash
# Plays a script of tests/playthrough/scripts into the real program under
# Xvfb, as the fake device plays it, waiting for the game where the fake
# device's frames are counted (tests/support/e2e.sh does the waiting):
#   press, click, move  each press held until a frame has seen it down, then
#                       left up until a frame has seen it up (and at least
#                       as long as the fake device holds them)
#   wait MS             MS milliseconds: the game's own timers run meanwhile
#   until, expect       wait until the probe reads the value, or read it at
#                       any frame since the last input (the real program's
#                       frames cannot be stopped to look)
#   shot NAME           once no page turn runs, a screenshot NAME.png into
#                       the output folder; one that $E2E_SHOT_RULES compares
#                       with an earlier one waits until the rules hold
# usage: play.sh GAME DATA_DIR SCRIPT OUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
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
export E2E_LIB="$here/../support/e2e.sh"
status=0
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -u
  source "$E2E_LIB"
  script=$1 out=$2
  trap '"'"'e2e_exit_code >exitcode'"'"' EXIT
  e2e_start "$0"
  number=0
  while IFS= read -r line; do
    number=$((number + 1))
    E2E_CONTEXT="line $number"
    line=${line%%#*}
    set -- $line
    [ $# -eq 0 ] && continue
    case $1 in
      press)
        n=1
        [ $# -ge 3 ] && n=${3#x}
        for i in $(seq 1 "$n"); do e2e_press "$2"; done
        e2e_mark ;;
      click) e2e_click "$2" "$3"; e2e_mark ;;
      move) e2e_move "$2" "$3"; e2e_ms 50; e2e_mark ;;
      wait) e2e_ms "$2" ;;
      until) e2e_await "$2" "$3" "$(($5 + e2e_timeout_ms))" since ;;
      expect) e2e_await "$2" "$3" "$e2e_timeout_ms" since ;;
      shot) e2e_await turn 0; e2e_shot "$out" "$2" ;;
      *) e2e_fail "unknown script line: $line" ;;
    esac
    e2e_running || e2e_fail "the game ended early"
  done <"$script"
' "$game" "$script" "$out" || status=$?
for file in game.out game.err exitcode; do
  cp "$file" "$out/$file" 2>/dev/null || echo none >"$out/$file"
done
exit $status
