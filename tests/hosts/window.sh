#!/usr/bin/env bash
# Real mouse and key events of an X server reach a button and a text field, also after a resize.
set -euo pipefail
probe=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

# await FILE LINE [COUNT]: waits until the file holds the line, that many times.
await() {
  for _ in {1..1200}; do
    (($(grep -cx "$2" "$1") >= ${3:-1})) && return
    sleep 0.1
  done
  printf 'never saw "%s" in:\n%s\n' "$2" "$(cat "$1")"
  exit 1
}

touch "$scratch"/{display,log}
Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp >"$scratch/display" 2>/dev/null &
await "$scratch/display" '[0-9]\+'
export DISPLAY=":$(cat "$scratch/display")" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

"$probe" --home "$scratch/home" >"$scratch/log" &
game=$!
await "$scratch/log" launched
window=$(xdotool search --sync --onlyvisible --name '^Sixfold$' | tail -1)
xdotool windowfocus --sync "$window"

# The first click may only give the window its focus.
click() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.2 click 1; }
click 600 300
click 200 40
await "$scratch/log" pressed

click 200 80
xdotool type 'Hi there'
xdotool key BackSpace
await "$scratch/log" 'field: Hi ther' 2
xdotool key Return

xdotool windowsize --sync "$window" 512 307
click 100 20
await "$scratch/log" pressed 2

xdotool key Escape
wait "$game"
