#!/usr/bin/env bash
# Help -> "Check for new version" hands the address to the shell's "open"
# verb, which wine passes on to the desktop's opener (xdg-open, looked up on
# PATH): it must arrive as the one argument, and the window stay as it was.
source "$(dirname "$0")/lib.sh"
URL=${PG_E2E_URL:?}

# A stub opener first on PATH records what it receives.
make_stub_opener
export PATH="$WORK/bin:$PATH"
unset BROWSER DEFAULT_BROWSER

# wine's processes, the opener among them, inherit the PATH they start with.
start_display
open_main_window
# F10 takes the keyboard to the menu bar; Down opens Help on its first item.
keys F10 Down Down Return
expect_opened "$URL"
wait_active "$wid"
[ "$(title_of "$wid")" = "$TITLE" ] || fail "the title changed to '$(title_of "$wid")'"
close_window "$pid" "$wid"
