#!/usr/bin/env bash
# The pointer resting on a control with a hint shows it in a tooltip, read
# from the tooltip window as a screen reader would.
source "$(dirname "$0")/lib.sh"

start_display
open_main_window

tip_is() { [ "$(probe tip "$TITLE" 0.2 2>/dev/null)" = "tip: $1" ]; }

hints=("Unique characters|No similar character will be generated"
  'Special characters|Special characters as:$@&#!+%.,;-='
  "Your characters|Your characters goes here")
for hint in "${hints[@]}"; do
  name=${hint%%|*}
  text=${hint#*|}
  read -r x y < <(probe where "$TITLE" "$name") || fail "the probe found no control '$name'"
  xdotool mousemove 0 0 sleep 0.2 mousemove "$x" "$y"
  wait_until "$WAIT" tip_is "$text" ||
    fail "the hint over '$name' is '$(probe tip "$TITLE" 0.2 2>&1)', not '$text'"
  note "'$name' hints: $text"
done
xdotool mousemove 0 0

close_window "$pid" "$wid"
