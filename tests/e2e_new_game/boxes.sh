#!/usr/bin/env bash
# usage: boxes.sh PID, in the game's folder, while process PID (the script
# that plays the game) runs: every message box that comes up (SDL's, which
# xdotool does not find by their name) is shot whole with the screen under
# it and its width (box_<id>.png, box_<id>.width), then dismissed with Enter.
# shellcheck source=../support/e2e.sh
source "$E2E_LIB"

# A box is shot once it is mapped and its words are drawn: more than the
# two colours of an empty box and its border.
drawn() {
  xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' || return 1
  [ "$(import -window "$1" png:- 2>/dev/null | convert png:- -format %k info: 2>/dev/null || echo 0)" -gt 2 ]
}

while kill -0 "$1" 2>/dev/null; do
  for box in $(xwininfo -root -children 2>/dev/null | awk '/"ERROR"/ { print $1 }'); do
    if [ ! -e "box_$box.png" ]; then
      e2e_until drawn "$box" || echo "message box $box never drawn" >&2
      import -window root "box_$box.png"
      xwininfo -id "$box" | sed -n 's/^ *Width: //p' >"box_$box.width"
      xdotool key --window "$box" Return
    fi
  done
  e2e_ms 100
done
