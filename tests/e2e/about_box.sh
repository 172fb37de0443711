#!/usr/bin/env bash
# Help -> About shows a box of its own titled "Password Generator"; Esc
# closes it. (Its text is read through AT-SPI by the screen reader's test.)
# The title keeps exactly
# one version suffix after the box closes, after another program was active
# and after the window was minimised and restored.
source "$(dirname "$0")/lib.sh"

start_display
open_main_window

expect_one_suffix() {
  wait_active "$wid"
  sleep 0.3 # a second activation would append now
  local name
  name=$(title_of "$wid")
  [ "$name" = "$TITLE" ] || fail "after $1 the title reads '$name'"
  note "after $1 the title is '$name'"
}

for round in 1 2; do
  choose_help_item "$pid" "$wid" 1
  wait_window "$pid" '^Password Generator$'
  about=$WID
  [ "$about" != "$wid" ] || fail "About did not open a box of its own"
  wait_active "$about"
  if [ "$round" = 1 ]; then
    sleep 0.2
    shot about-open
  fi
  keys Escape
  wait_no_window "$pid" '^Password Generator$'
  expect_one_suffix "About closed with Esc (round $round)"
done

xmessage -geometry +10+10 "another program" 2>/dev/null &
other=$!
PIDS+=("$other")
xmessage_shown() { [ -n "$(xdotool search --all --onlyvisible --class xmessage 2>/dev/null)" ]; }
wait_until "$WAIT" xmessage_shown ||
  fail "the other program's window did not appear"
owid=$(xdotool search --all --onlyvisible --class xmessage | head -n1)
xdotool windowactivate "$owid"
wait_active "$owid"
xdotool windowactivate "$wid"
expect_one_suffix "another program was active"

xdotool windowminimize "$wid"
minimised() { ! xdotool search --all --onlyvisible --pid "$pid" --name . 2>/dev/null | grep -qx "$wid"; }
wait_until "$WAIT" minimised ||
  fail "the window did not minimise"
xdotool windowactivate "$wid"
expect_one_suffix "minimise and restore"

close_window "$pid" "$wid"
