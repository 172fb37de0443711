#!/usr/bin/env bash
# A build of the program without its form description shows no main window:
# it prints the error, shows it in a plain message box and, once that is
# dismissed, exits with a non-zero code.
# Usage: missing_form.sh <program without its form description>
source "$(dirname "$0")/lib.sh"

start_display
start_program noform
pid=$LAST_PID
wait_window "$pid" '^Password Generator$'
box=$WID
wait_active "$box"
grep -q 'form resource of class TForm1 not found' "$WORK/noform.err" ||
  fail "the error was not printed; standard error holds: $(head -c 300 "$WORK/noform.err")"
note "printed: $(grep -m1 'form resource' "$WORK/noform.err")"
[ "$(visible_windows "$pid")" = "$box" ] || fail "a window besides the message box is shown"
[ -z "$(windows_of "$pid" "$TITLE_RE")" ] || fail "the main window was shown"
sleep 0.2
shot missing-form
keys Return
wait_exit "$pid"
[ "$EXIT_CODE" -ne 0 ] || fail "exit code 0 without a form description"
note "no main window; exit code $EXIT_CODE after the message box"
