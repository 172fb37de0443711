#!/usr/bin/env bash
# A second start opens a second, independent window: each generates and
# copies on its own, and closing one leaves the other running.
source "$(dirname "$0")/lib.sh"

start_display
start_program first
first=$LAST_PID
wait_main_window "$first"
first_wid=$WID
start_program second
second=$LAST_PID
wait_main_window "$second"
second_wid=$WID
[ "$first_wid" != "$second_wid" ] || fail "both starts share one window"
note "two processes, two windows"

# Generate and Copy in the second window only; the first keeps an empty field.
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space Tab
clip_after space
[ "$(char_count "$CLIP")" -eq 15 ] || fail "the second window's password has $(char_count "$CLIP") characters"
xdotool windowactivate "$first_wid"
wait_active "$first_wid"
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
clip_after space
[ -z "$CLIP" ] || fail "the first window's result field is not empty: it shares state with the second"
note "the first window's result field stayed empty"

close_window "$first" "$first_wid"
kill -0 "$second" 2>/dev/null || fail "closing the first window ended the second program"
[ -n "$(windows_of "$second" "$TITLE_RE")" ] || fail "the second window went with the first"
note "closing the first left the second running"
close_window "$second" "$second_wid"
