#!/usr/bin/env bash
# A handler that fails brings up the error box over its form: modal (the
# form is disabled meanwhile), titled with the application's title, the
# exception's message exactly (non-ASCII included), buttons "Continue" and
# "End program". Esc and Continue close it and leave the form working, as a
# second failure shows; End program ends the process with status 1.
# Usage: error_box.sh <toolkit-error-box.exe>
source "$(dirname "$0")/lib.sh"

# The form's title and the application's, from tests/toolkit/forms/TTestForm.ui
# and error_box/error_box.cpp, with the message its button fails with.
TITLE="Toolkit Test"
BOX="Error Box Test"
MESSAGE="Écriture impossible → disque plein (é, ü, 🔒)"
EXPECTED="text: $MESSAGE
button: Continue
button: End program
owner: $TITLE (disabled)"

start_display
start_program error-box
pid=$LAST_PID
probe wait "$TITLE" "$WAIT" || fail "no window titled '$TITLE'"

# fail_and_read ROUND: a click on the failing button, then the box as read.
fail_and_read() {
  click "Fail halfway"
  box=$(probe box "$BOX" "$WAIT") || fail "no error box ($1)"
  [ "$box" = "$EXPECTED" ] || fail "the error box ($1) reads:
$box
not:
$EXPECTED"
}

for way in Escape Continue; do
  fail_and_read "closed with $way"
  if [ "$way" = Escape ]; then
    wait_window "$pid" "^$BOX\$"
    wait_active "$WID"
    sleep 0.2
    shot windows-error-box
    keys Escape
  else
    probe press "$BOX" Continue
  fi
  probe gone "$BOX" "$WAIT" || fail "$way left the error box open"
  proc_gone "$pid" && fail "$way ended the program"
done
note "Esc and Continue close the box and leave the form working"

fail_and_read "ended with End program"
probe press "$BOX" "End program"
wait_exit "$pid"
[ "$EXIT_CODE" = 1 ] || fail "End program gave exit status $EXIT_CODE, not 1"
note "End program ends the process with status 1"
