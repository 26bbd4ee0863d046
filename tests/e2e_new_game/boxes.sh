#!/usr/bin/env bash
# usage: boxes.sh PID, in the game's folder, while process PID (the script
# that plays the game) runs: every message box that comes up (SDL's, which
# xdotool does not find by their name) is shot whole with the screen under
# it and its width (box_<id>.png, box_<id>.width), then dismissed with Enter.
while kill -0 "$1" 2>/dev/null; do
  for box in $(xwininfo -root -children 2>/dev/null | awk '/"ERROR"/ { print $1 }'); do
    if [ ! -e "box_$box.png" ]; then
      sleep 0.5  # drawn
      import -window root "box_$box.png"
      xwininfo -id "$box" | sed -n 's/^ *Width: //p' >"box_$box.width"
      xdotool key --window "$box" Return
    fi
  done
  sleep 0.1
done
