#!/usr/bin/env bash
# Typing into "Min. size:" follows the spin edit's value rules, seen through
# what Generate then gives: a letter, "." or "," changes nothing; "150" stays
# in the field but counts as 100; an emptied field keeps the value it had;
# "-3" counts as 0 (an empty password). The arrow keys step the value. With
# "Fixed size" ticked "Max. size:" is disabled and follows; unticked, it is
# enabled, and a minimum above it pulls it up.
source "$(dirname "$0")/lib.sh"

start_display
open_main_window

# The field's text as the probe reports it.
field_text() { probe state "$TITLE" "$1" | sed -n 's/.* text=\(.*\) pos=.*/\1/p'; }

expect_text() {
  local got
  got=$(field_text "$1")
  [ "$got" = "$2" ] || fail "$3: '$1' reads '$got', not '$2'"
}

expect_length() {
  generate
  local got
  got=$(result_length)
  [ "$got" = "$1" ] || fail "$2 gave a password of $got characters, not $1"
}

# replace_text NAME TEXT: the field's whole text replaced by typing TEXT.
replace_text() {
  click "$1"
  keys End shift+Home BackSpace
  type_text "$2"
}

expect_state "Max. size:" "spin disabled visible text=15 pos=15"
click "Min. size:"
# A digit is taken: the reads below see what was typed, not the text before it.
keys End
type_text 7
expect_text "Min. size:" 157 "typing '7'"
keys BackSpace
expect_text "Min. size:" 15 "BackSpace after '7'"
for typed in a . , Z; do
  keys End
  type_text "$typed"
  expect_text "Min. size:" 15 "typing '$typed'"
done
note "a digit is taken; a letter, '.' and ',' are not"

replace_text "Min. size:" 150
expect_text "Min. size:" 150 "typing 150"
expect_length 100 "150"
expect_text "Max. size:" 100 "with Fixed size ticked, after 150"
note "'150' stays in the field and counts as 100; Max. size: follows"

replace_text "Min. size:" 9
expect_length 9 "9"
click "Min. size:"
keys Up
expect_text "Min. size:" 10 "Up"
keys Down Down
expect_text "Min. size:" 8 "Up, then Down twice"
# The result then holds 8 characters, so that a Generate that did nothing
# cannot pass for the 9 the emptied field keeps.
expect_length 8 "Up, then Down twice"
click "Min. size:"
keys Up
expect_text "Min. size:" 9 "Up again"
note "the arrow keys step the value"

click "Min. size:"
keys End shift+Home Delete
expect_text "Min. size:" "" "emptying the field"
expect_length 9 "the emptied field"
note "an emptied field keeps its value"

expect_picture() {
  local got
  got=$(probe picture "$TITLE" | cut -d' ' -f1)
  [ "$got" = "$1" ] || fail "$2: the warning picture is $got, not $1"
}
expect_picture hidden "at 9"

replace_text "Min. size:" -3
expect_length 0 "-3"
note "'-3' counts as 0: Generate empties the result"
expect_picture visible "below 8"
read -r _ drawn x y < <(probe picture "$TITLE")
[ "$drawn" = picture ] || fail "the warning picture is shown without its image"
xdotool mousemove "$x" "$y"
tip=$(probe tip "$TITLE" "$WAIT") || fail "no hint over the warning picture"
[ "$tip" = "tip: At least 8 character recommended!" ] || fail "the warning's hint is '$tip'"
note "below 8 the warning picture shows, with its hint"
xdotool mousemove 0 0
sleep 0.2
shot windows-minimum-below-eight

replace_text "Min. size:" 12
expect_picture hidden "at 12"
click "Fixed size"
expect_state "Fixed size" "check enabled visible unchecked"
expect_state "Max. size:" "spin enabled visible text=12 pos=12"
replace_text "Max. size:" 20
expect_text "Max. size:" 20 "typing 20"
generate
length=$(result_length)
((length >= 12 && length <= 20)) || fail "12 to 20 gave $length characters"
replace_text "Min. size:" 25
expect_text "Max. size:" 25 "a minimum of 25 above the maximum 20"
expect_length 25 "25 to 25"
note "unticked, Max. size: is enabled and a larger minimum pulls it up"

close_window "$pid" "$wid"
