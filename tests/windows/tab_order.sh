#!/usr/bin/env bash
# Tab walks the controls in the order of the layout, as the window's thread
# reports its focus; the disabled "Max. size:" is skipped until "Fixed size"
# is unticked, and then takes its place after "Min. size:". Shift+Tab walks
# back.
source "$(dirname "$0")/lib.sh"

start_display
start_wine
open_main_window

expect_focus() {
  local got
  got=$(probe focus "$TITLE")
  [ "$got" = "$1" ] || fail "$2: focus is on '$got', not '$1'"
}

order=("spin Min. size:" "check Fixed size" "check Lowercase letters (a-z)"
  "check UPPERCASE letters (A-Z)" "check Numbers (0-9)" "check Unique characters"
  "check Special characters" "check Use your characters" "edit Your characters"
  "edit Password" "button Generate password" "button Copy to Clipboard")

# Nothing names a first control, so focus starts at the first in tab order.
expect_focus "${order[0]}" "at start"
for ((i = 1; i < ${#order[@]}; i++)); do
  keys Tab
  expect_focus "${order[i]}" "after $i Tab"
done
keys Tab
expect_focus "${order[0]}" "Tab from the last control"
note "Tab walks: ${order[*]}, and round"

keys shift+Tab
expect_focus "${order[-1]}" "Shift+Tab from the first control"
keys Tab Tab
expect_focus "check Fixed size" "back at Fixed size"
keys space
expect_state "Fixed size" "check enabled visible unchecked"
keys shift+Tab
expect_focus "spin Max. size:" "Shift+Tab once Fixed size is unticked"
keys shift+Tab
expect_focus "spin Min. size:" "Shift+Tab from Max. size:"
note "with Fixed size unticked, Max. size: comes between Min. size: and Fixed size"

close_window "$pid" "$wid"
