#!/usr/bin/env bash
# Typing into the minimum length field follows the value rules, seen through
# what Generate then gives: a letter, "." or "," changes nothing; "150" stays
# in the field but counts as 100; "-3" counts as 0 (an empty password); an
# emptied field keeps the value it had.
source "$(dirname "$0")/lib.sh"

start_display
open_main_window

field_text() {
  clip_after Home shift+End ctrl+c
  FIELD=$CLIP
  keys End
}

# True when the field holds no text: Ctrl+C then leaves the clipboard alone.
field_text_empty() {
  clip_reset
  keys Home shift+End ctrl+c
  sleep 0.3
  [ "$(clip_get)" = "$CLIP_SENTINEL" ]
}

# From SpinEdit1: Generate and Copy, then back to SpinEdit1 (SpinEdit2 stays
# disabled while "Fixed size" is ticked). The password is left in CLIP.
generate_from_min_field() {
  keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space Tab
  clip_after space
  keys Tab
}

# replace_text TEXT: the field's whole text replaced by typing TEXT.
replace_text() {
  keys Home shift+End BackSpace
  type_text "$1"
}

for typed in a . , Z; do
  keys End
  type_text "$typed"
  field_text
  [ "$FIELD" = 15 ] || fail "typing '$typed' made the field read '$FIELD'"
done
note "a letter, '.' and ',' are not taken"

replace_text 150
field_text
[ "$FIELD" = 150 ] || fail "after typing 150 the field shows '$FIELD'"
generate_from_min_field
[ "$(char_count "$CLIP")" -eq 100 ] || fail "150 gave a password of $(char_count "$CLIP") characters, not 100"
note "'150' stays in the field and counts as 100"

replace_text 9
generate_from_min_field
[ "$(char_count "$CLIP")" -eq 9 ] || fail "9 gave $(char_count "$CLIP") characters"
# The result then holds another length, so that a Generate that did nothing
# cannot pass for the 9 the emptied field keeps.
replace_text 12
generate_from_min_field
[ "$(char_count "$CLIP")" -eq 12 ] || fail "12 gave $(char_count "$CLIP") characters"
replace_text 9
keys Home shift+End Delete
field_text_empty || fail "the emptied field still holds text"
generate_from_min_field
[ "$(char_count "$CLIP")" -eq 9 ] || fail "the emptied field did not keep 9: $(char_count "$CLIP") characters"
note "an emptied field keeps its value"

replace_text -3
generate_from_min_field
[ -z "$CLIP" ] || fail "-3 gave a password of $(char_count "$CLIP") characters, not an empty one"
note "'-3' counts as 0: Generate empties the result"
xdotool mousemove 0 0
sleep 0.2
shot minimum-below-eight

close_window "$pid" "$wid"
