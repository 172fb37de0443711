#!/usr/bin/env bash
# Help -> "Check for new version" hands the address to the shell's "open"
# verb, which wine passes on to the desktop's opener (xdg-open, looked up on
# PATH): it must arrive as the one argument, and the window stay as it was.
source "$(dirname "$0")/lib.sh"
URL=${PG_E2E_URL:?}

# A stub opener first on PATH records what it receives.
mkdir -p "$WORK/bin"
cat >"$WORK/bin/xdg-open" <<STUB
#!/bin/sh
{ echo "\$#"; for a in "\$@"; do printf '%s\n' "\$a"; done; } >"$WORK/opener.tmp"
mv "$WORK/opener.tmp" "$WORK/opener.log"
STUB
chmod +x "$WORK/bin/xdg-open"
export PATH="$WORK/bin:$PATH"
unset BROWSER DEFAULT_BROWSER

# wine's processes, the opener among them, inherit the PATH they start with.
start_display
open_main_window
# F10 takes the keyboard to the menu bar; Down opens Help on its first item.
keys F10 Down Down Return
wait_until "$WAIT" test -s "$WORK/opener.log" || fail "the opener was not started"
{
  read -r count
  read -r first
} <"$WORK/opener.log"
[ "$count" = 1 ] || fail "the opener received $count arguments: $(tail -n +2 "$WORK/opener.log" | tr '\n' ' ')"
[ "$first" = "$URL" ] || fail "the opener received '$first', not '$URL'"
note "xdg-open received the one argument '$first'"
wait_active "$wid"
[ "$(title_of "$wid")" = "$TITLE" ] || fail "the title changed to '$(title_of "$wid")'"
close_window "$pid" "$wid"
