#!/usr/bin/env bash
# The Help menu by keyboard alone, as a screen-reader user reaches it: F10
# opens the menu bar's menu from whichever control has the focus, Down selects
# its first entry and Return chooses it. About opens its box; "Check for new
# version" hands the address to the opener.
source "$(dirname "$0")/lib.sh"
URL=${PG_E2E_URL:?}

start_display
make_stub_opener
start_program main -u BROWSER -u DEFAULT_BROWSER PATH="$WORK/bin:$PATH"
pid=$LAST_PID
wait_main_window "$pid"
wid=$WID

# help_by_keys N: F10, Down N times, Return.
help_by_keys() {
  local before k
  before=$(visible_windows "$pid" | wc -l)
  keys F10
  wait_until "$WAIT" more_windows_than "$pid" "$before" || fail "F10 did not open the Help menu"
  for k in $(seq "$1"); do keys Down; done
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
