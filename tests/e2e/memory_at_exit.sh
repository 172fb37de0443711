#!/usr/bin/env bash
# The last password is not left in the program's memory when it exits:
# after two rounds of Generate and Copy and a close, the harness
# (memory_at_exit, given as the second argument) stops the program at its
# exit and searches all its memory for the password that is in the field and
# on the clipboard, as UTF-8 and as Qt's UTF-16. (The first one Qt freed as
# it was replaced, unwiped; whether its memory was used again by then is
# the allocator's affair, which the man page says.)
source "$(dirname "$0")/lib.sh"
HARNESS=${2:?path of memory_at_exit}

start_display
passwords=$WORK/passwords
: >"$passwords"
# AddressSanitizer keeps freed memory aside for a while (its quarantine), so
# that Qt's own buffers, freed as they are, would all be found; the shipped
# program's allocator hands such memory out again, and so it does here. So
# too with the stack: where AddressSanitizer gives each call a frame of its
# own, kept after the call returns (Debian 13's does, by default), the
# shipped program's calls reuse the one stack, and so they do here.
mapfile -t settings < <(PG_E2E_ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=0:thread_local_quarantine_size_kb=0:detect_stack_use_after_return=0 program_env)
QT_QPA_PLATFORM=xcb env "${settings[@]}" "$HARNESS" --lines-from="$passwords" "$PROGRAM" \
  >"$WORK/harness.out" 2>"$WORK/harness.err" &
harness=$!
PIDS+=("$harness")

# The program is the harness's one child.
program_started() {
  pid=$(cat /proc/"$harness"/task/*/children 2>/dev/null | tr -d ' ')
  [ -n "$pid" ] && [ "$(readlink /proc/"$pid"/exe 2>/dev/null)" = "$(readlink -f "$PROGRAM")" ]
}
wait_until "$WAIT" program_started ||
  fail "the harness started no program: $(cat "$WORK/harness.err")"
wait_main_window "$pid"
wid=$WID

keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space Tab
clip_after space
first=$CLIP
keys shift+Tab space Tab
clip_after space
for p in "$first" "$CLIP"; do
  [ "$(char_count "$p")" -eq 15 ] || fail "Copy gave no 15-character password"
done
[ "$first" != "$CLIP" ] || fail "the second Generate gave the same password"
printf '%s\n' "$CLIP" >"$passwords"

xdotool windowactivate "$wid" 2>/dev/null || true
wait_active "$wid"
keys alt+F4
if ! wait_until 3 no_window "$pid" "$TITLE_RE"; then
  note "Alt+F4 was lost right after start; pressing it again"
  keys alt+F4
fi
status=0
wait "$harness" || status=$?
[ "$status" -ne 77 ] || { cat "$WORK/harness.err" >&2; exit 77; }
[ "$status" -eq 0 ] || fail "memory at exit: $(cat "$WORK/harness.err")"
note "$(cat "$WORK/harness.out")"
