#!/usr/bin/env bash
# The Help menu by keyboard alone, as a screen-reader user reaches it: F10
# takes the keyboard to the menu bar from whichever control has the focus (Qt
# opens the menu at once, Windows on Down), Down selects the menu's first
# entry and Return chooses it. About opens its box; "Check for new version"
# hands the address to the opener. The same keys on both faces.
source "$(dirname "$0")/lib.sh"
URL=${PG_E2E_URL:?}

# A stub opener first on PATH records what it receives; under wine the
# opener inherits the PATH that wine's processes start with.
make_stub_opener
export PATH="$WORK/bin:$PATH"
unset BROWSER DEFAULT_BROWSER

start_display
open_main_window

# help_by_keys N: F10, Down N times, Return.
help_by_keys() {
  local before k
  before=$(visible_windows "$pid" | wc -l)
  keys F10
  sleep 0.3
  keys Down
  wait_until "$WAIT" more_windows_than "$pid" "$before" || fail "F10 and Down did not open the Help menu"
  for k in $(seq 2 "$1"); do keys Down; done
  keys Return
}

# From the first control, the length field that holds the focus at the start.
help_by_keys 1
wait_window "$pid" '^Password Generator$'
about=$WID
[ "$about" != "$wid" ] || fail "About did not open a box of its own"
wait_active "$about"
note "F10 Down Return: the About box"
keys Escape
wait_no_window "$pid" '^Password Generator$'
wait_active "$wid"

# From a control further down the tab order.
keys Tab Tab Tab Tab Tab
sleep 0.3
help_by_keys 2
expect_opened "$URL"
wait_active "$wid"
[ "$(title_of "$wid")" = "$TITLE" ] || fail "the title changed to '$(title_of "$wid")'"
note "F10 Down Down Return: the version check"
close_window "$pid" "$wid"
