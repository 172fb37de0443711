#!/usr/bin/env bash
# Help -> About, chosen with the keyboard, shows a standard message box titled
# "Password Generator" that names the version and the maker and has one OK
# button. Esc closes it, and so does OK; the main window's title keeps
# exactly one version suffix.
source "$(dirname "$0")/lib.sh"

start_display
open_main_window

for round in 1 2; do
  # F10 takes the keyboard to the menu bar, Down opens Help on its first item.
  keys F10 Down Return
  box=$(probe box "Password Generator" "$WAIT") || fail "no About box (round $round)"
  grep -qx "text: $TITLE" <<<"$box" || fail "the About box does not say '$TITLE': $box"
  grep -qx "by Quorvane" <<<"$box" || fail "the About box does not say 'by Quorvane': $box"
  [ "$(grep -c '^button: ' <<<"$box")" = 1 ] && grep -qx "button: OK" <<<"$box" ||
    fail "the About box's buttons are not just OK: $box"
  if [ "$round" = 1 ]; then
    note "the About box says: $(tr '\n' ' ' <<<"$box")"
    sleep 0.2
    shot windows-about
    keys Escape
  else
    probe press "Password Generator" OK
  fi
  probe gone "Password Generator" "$WAIT" || fail "the About box stayed open (round $round)"
  wait_active "$wid"
  sleep 0.3 # a second activation would append now
  [ "$(title_of "$wid")" = "$TITLE" ] || fail "after the About box the title is '$(title_of "$wid")'"
done
note "Esc and OK close the box; the title keeps one version suffix"

close_window "$pid" "$wid"
