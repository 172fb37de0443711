#!/usr/bin/env bash
# A build of the program without its form description shows no main window:
# a message box titled "Password Generator" gives the error and, once it is
# dismissed with Enter, the program exits with a non-zero status.
# Usage: missing_form.sh <program without its form description>
source "$(dirname "$0")/lib.sh"

start_display
start_program noform
pid=$LAST_PID
box=$(probe box "Password Generator" "$WAIT") || fail "no message box appeared"
grep -q 'form resource of class TForm1 not found' <<<"$box" ||
  fail "the box does not give the error: $box"
note "the box says: $(tr '\n' ' ' <<<"$box")"
probe wait "$TITLE" 0.5 2>/dev/null && fail "the main window was shown"
wait_window "$pid" '^Password Generator$'
wait_active "$WID"
sleep 0.2
shot windows-missing-form
keys Return
wait_exit "$pid"
[ "$EXIT_CODE" -ne 0 ] || fail "exit status 0 without a form description"
note "no main window; exit status $EXIT_CODE after the message box"
