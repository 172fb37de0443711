#!/usr/bin/env bash
# Help -> "Check for new version" hands the address to the desktop's opener
# (xdg-open, looked up on PATH) as one argument. With no opener at all,
# nothing is shown and the window is unchanged.
source "$(dirname "$0")/lib.sh"
URL=${PG_E2E_URL:?}

start_display

# A stub opener first on PATH records what it receives.
make_stub_opener
mkdir -p "$WORK/empty"

start_program stub -u BROWSER -u DEFAULT_BROWSER PATH="$WORK/bin:$PATH"
pid=$LAST_PID
wait_main_window "$pid"
wid=$WID
choose_help_item "$pid" "$wid" 2
expect_opened "$URL"
wait_active "$wid"
[ "$(title_of "$wid")" = "$TITLE" ] || fail "the title changed to '$(title_of "$wid")'"
close_window "$pid" "$wid"

# No opener: PATH holds an empty folder only.
start_program none -u BROWSER -u DEFAULT_BROWSER PATH="$WORK/empty"
pid=$LAST_PID
wait_main_window "$pid"
wid=$WID
keys Tab # onto "Fixed size": no blinking caret to tell two pictures apart
sleep 0.3
windows_before=$(visible_windows "$pid")
window_pixels "$wid" "$WORK/before.png"
choose_help_item "$pid" "$wid" 2
# Nothing is expected to happen, so give it time to happen.
sleep 1.5
wait_active "$wid"
[ "$(visible_windows "$pid")" = "$windows_before" ] || fail "a window appeared"
[ "$(title_of "$wid")" = "$TITLE" ] || fail "the title changed to '$(title_of "$wid")'"
window_pixels "$wid" "$WORK/after.png"
changed=$(compare -metric AE "$WORK/before.png" "$WORK/after.png" null: 2>&1 || true)
[ "$changed" = 0 ] || fail "$changed pixels of the window changed"
note "no opener: no new window, title and pixels unchanged"
grep -i 'browser' "$WORK/none.err" | sed 's/^/   program says: /' || true
close_window "$pid" "$wid"
