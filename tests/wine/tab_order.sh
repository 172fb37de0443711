#!/usr/bin/env bash
# Tab walks the controls in the order of the layout, as the window's thread
# reports its focus, and the keyboard alone works them: Space toggles a check
# box and presses a button. The walk unticks "Fixed size" and every class
# box and ticks the user's-characters box, so the password that Generate and
# Copy then give (15 times "x", from the one-character pool) proves that each
# Space landed where the order promises. "Max. size:", disabled at start,
# then takes its place after "Min. size:"; Shift+Tab walks back.
source "$(dirname "$0")/lib.sh"

start_display
open_main_window

# A key reaches the program's queue some time after xdotool returns, later
# still on a loaded machine: wait for the focus to arrive, not just look once.
# Focus moves only on a key, so a wrong stop never turns right by waiting.
focus_is() {
  FOCUS=$(probe focus "$TITLE")
  [ "$FOCUS" = "$1" ]
}
expect_focus() {
  FOCUS=
  wait_until "$WAIT" focus_is "$1" || fail "$2: focus is on '$FOCUS', not '$1'"
}

# Each stop and what the walk does there.
stops=("spin Min. size:|" "check Fixed size|space" "check Lowercase letters (a-z)|space"
  "check UPPERCASE letters (A-Z)|space" "check Numbers (0-9)|space"
  "check Unique characters|" "check Special characters|space"
  "check Use your characters|space" "edit Your characters|type x" "edit Password|"
  "button Generate password|space" "button Copy to Clipboard|copy")

# Nothing names a first control, so focus starts at the first in tab order.
for ((i = 0; i < ${#stops[@]}; i++)); do
  ((i == 0)) || keys Tab
  stop=${stops[i]%%|*}
  action=${stops[i]#*|}
  expect_focus "$stop" "after $i Tab"
  case $action in
    space) keys space ;;
    "type x") type_text x ;;
    copy)
      clip_reset
      keys space
      wait_until "$WAIT" clip_differs_from "$CLIP_SENTINEL" || fail "Space on Copy did not fill the clipboard"
      ;;
  esac
done
CLIP=$(clip_get)
[ "$CLIP" = "xxxxxxxxxxxxxxx" ] ||
  fail "the walk did not land where the layout says: $(char_count "$CLIP") characters, not 15 times the user's one character"
note "Tab stops in layout order; Space there gave 15 times 'x'"

keys Tab
expect_focus "spin Min. size:" "Tab from the last control"
keys Tab
expect_focus "spin Max. size:" "Tab once Fixed size is unticked"
keys Tab
expect_focus "check Fixed size" "Tab from Max. size:"
keys shift+Tab shift+Tab
expect_focus "spin Min. size:" "Shift+Tab twice from Fixed size"
keys shift+Tab
expect_focus "button Copy to Clipboard" "Shift+Tab from the first control"
note "Max. size: joins the order after Min. size:; Shift+Tab walks back and round"

close_window "$pid" "$wid"
