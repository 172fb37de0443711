#!/usr/bin/env bash
# Tab walks the controls in the order of the layout. Each stop is recognised
# by what a user can do there: an edit's text copied with Ctrl+C, a check
# box toggled with Space, a button pressed with Space. The walk unticks
# every class box and ticks the user's-characters box, so the password that
# Generate and Copy then give (15 times "x", from the one-character pool)
# proves that every Space landed on the box the order promises.
source "$(dirname "$0")/lib.sh"

start_display
open_main_window

# expect_text NAME TEXT: the focused control is an edit showing TEXT.
expect_text() {
  clip_after Home shift+End ctrl+c
  [ "$CLIP" = "$2" ] || fail "stop '$1': focused text is '$CLIP', not '$2'"
  keys End
  note "stop $1 holds '$2'"
}

# Nothing names a first control, so focus starts at the first in tab order.
expect_text "SpinEdit1 (focus at start)" 15
keys Tab space # CheckBox1 "Fixed size": cleared, which enables SpinEdit2
keys Tab space # CheckBox2 lowercase: cleared
keys Tab space # CheckBox3 uppercase: cleared
keys Tab space # CheckBox4 digits: cleared
keys Tab       # CheckBox5 "Unique characters": left ticked
keys Tab space # CheckBox6 special: cleared
keys Tab space # CheckBox7: ticked, the user's characters count
keys Tab
type_text x
expect_text "Edit2" x
keys Tab
type_text y
expect_text "Edit1" y
clip_reset
keys Tab space # BitBtn1 "Generate password"
keys Tab space # BitBtn2 "Copy to Clipboard"
wait_until "$WAIT" clip_differs_from "$CLIP_SENTINEL" || fail "Copy did not fill the clipboard"
CLIP=$(clip_get)
[ "$CLIP" = "xxxxxxxxxxxxxxx" ] ||
  fail "the walk did not land where the layout says: password of $(char_count "$CLIP") characters, not 15 times the user's one character"
note "Space on CheckBox1..7, BitBtn1 and BitBtn2 in that order gave 15 times 'x'"
# The state after Generate, with a password that is no secret.
xdotool mousemove 0 0
sleep 0.2
shot after-generate

# The walk wraps round to the first group, where SpinEdit2 is now enabled
# and takes its place between SpinEdit1 and CheckBox1.
keys Tab
expect_text "SpinEdit1 again" 15
keys Tab
expect_text "SpinEdit2, enabled" 15
keys Tab
clip_reset
keys ctrl+c
sleep 0.3
[ "$(clip_get)" = "$CLIP_SENTINEL" ] || fail "after SpinEdit2 the focus is on an edit, not on CheckBox1"

close_window "$pid" "$wid"
