#!/usr/bin/env bash
# At QT_SCALE_FACTOR=2, as on a high-density screen, the window is exactly
# twice its size at scale 1. The screenshot shows its pictures (the warning
# picture too), which are to be drawn sharp, not enlarged bitmaps.
source "$(dirname "$0")/lib.sh"

start_display

# client_size [VAR=value...]: starts the program, reads its client area into
# W and H, closes it.
client_size() {
  start_program "scale" "$@"
  pid=$LAST_PID
  wait_main_window "$pid"
  wid=$WID
  client_geometry "$wid"
  W=$GW H=$GH
}

client_size
w1=$W h1=$H
close_window "$pid" "$wid"
note "at scale 1: $w1 x $h1"

client_size QT_SCALE_FACTOR=2
[ "$W $H" = "$((2 * w1)) $((2 * h1))" ] ||
  fail "at scale 2 the window is $W x $H, not $((2 * w1)) x $((2 * h1))"
note "at scale 2: $W x $H, exactly twice"
# A minimum of 7 shows the warning picture too (the focus starts in that field).
keys ctrl+a
type_text 7
sleep 0.3
window_pixels "$wid" "$ARTIFACTS/high-density.png"
note "screenshot: $ARTIFACTS/high-density.png"
close_window "$pid" "$wid"
