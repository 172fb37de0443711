#!/usr/bin/env bash
# The program's one task-bar entry belongs to the application's own window:
# it reads "Password Generator" and has the program's icon, while the main
# window, which it owns, carries the version in its title and no entry of its
# own. Minimising and restoring work from either, Alt+Tab comes back to the
# window, and the About box stays modal when the entry is chosen.
source "$(dirname "$0")/lib.sh"

APP_TITLE="Password Generator"

start_display
open_main_window

# As the shell sees it: one entry, the application's window, with no area.
taskbar=$(probe taskbar "$TITLE") || fail "the probe could not list the program's windows"
entries=$(grep '^entry' <<<"$taskbar" || true)
[ "$(wc -l <<<"$entries")" = 1 ] && [ "$entries" = "$(printf 'entry\t%s\towner=-\tno-area' "$APP_TITLE")" ] ||
  fail "the task-bar entries are not the application's window alone: $taskbar"
grep -qxF "$(printf 'none\t%s\towner=%s\tshown' "$TITLE" "$APP_TITLE")" <<<"$taskbar" ||
  fail "the main window is not owned by the application's window: $taskbar"
note "the shell gives one entry, '$APP_TITLE'; the main window is owned by it"

# As X sees it: the one window without _NET_WM_STATE_SKIP_TASKBAR.
in_task_bar() { ! xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR; }
entry_windows() {
  local w
  for w in $(xdotool search --all --onlyvisible --pid "$pid" 2>/dev/null); do
    if in_task_bar "$w"; then echo "$w"; fi
  done
}
mapfile -t listed < <(entry_windows)
[ ${#listed[@]} = 1 ] || fail "${#listed[@]} X windows of the program are for a task bar: ${listed[*]}"
entry=${listed[0]}
[ "$entry" != "$wid" ] || fail "the main window itself is in the task bar"
[ "$(title_of "$entry")" = "$APP_TITLE" ] || fail "the task-bar window reads '$(title_of "$entry")'"
# Its icon is the padlock the window shows (checked in window.sh): the same
# pixels at the task switcher's 32 x 32.
icon32() {
  xprop -id "$1" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^[^=]*= *//' | tr -d ' \n' |
    tr ',' '\n' | awk 'NR == next_size { w = $1 } NR == next_size + 1 {
        if (w == 32) { from = NR + 1; to = NR + w * $1 } next_size = NR + w * $1 + 1 }
      NR >= from && NR <= to' next_size=1 from=0 to=-1
}
icon=$(icon32 "$entry")
[ "$(wc -l <<<"$icon")" = 1024 ] || fail "the task-bar window has no 32 x 32 icon"
[ "$icon" = "$(icon32 "$wid")" ] || fail "the task-bar window's icon is not the window's padlock"
xprop -id "$wid" WM_TRANSIENT_FOR | grep -q "window id # $(printf '0x%x' "$entry")" ||
  fail "the main window is not transient for the task-bar window: $(xprop -id "$wid" WM_TRANSIENT_FOR)"
note "X: only '$APP_TITLE' lacks _NET_WM_STATE_SKIP_TASKBAR, and it has the padlock icon"
shot windows-task-bar

iconic() { xprop -id "$1" WM_STATE | grep -q 'window state: Iconic'; }
main_hidden() { ! xdotool search --all --onlyvisible --pid "$pid" 2>/dev/null | grep -qx "$wid"; }
expect_restored() {
  wait_active "$wid"
  wait_until "$WAIT" eval '! iconic "$entry"' || fail "after $1 the entry still shows the program minimised"
  sleep 0.3 # a second activation would append now
  [ "$(title_of "$wid")" = "$TITLE" ] || fail "after $1 the title reads '$(title_of "$wid")'"
  note "restored by $1"
}

# Minimised from the window, restored from the entry, and the other way round.
xdotool windowminimize "$wid"
wait_until "$WAIT" main_hidden || fail "the window did not minimise"
wait_until "$WAIT" iconic "$entry" || fail "the entry does not show the program minimised"
xdotool windowactivate "$entry"
expect_restored "choosing the entry"
xdotool windowminimize "$entry"
wait_until "$WAIT" main_hidden || fail "minimising the entry left the window shown"
xdotool windowactivate "$wid"
expect_restored "activating the window"

# The other program is brought forward until it is: wine may still be
# finishing the window's own activation, and take the focus back once from a
# request that came too soon. What is tested is what happens after.
bring_forward_other() {
  local deadline=$((SECONDS + WAIT))
  until
    xdotool windowactivate "$other" 2>/dev/null
    wait_until 2 is_active "$other"
  do
    ((SECONDS < deadline)) || fail "the other program's window $other did not become active"
  done
}

# Alt+Tab from another program comes back to the window.
xmessage -geometry +10+10 "another program" 2>/dev/null &
PIDS+=("$!")
xmessage_shown() { [ -n "$(xdotool search --all --onlyvisible --class xmessage 2>/dev/null)" ]; }
wait_until "$WAIT" xmessage_shown || fail "the other program's window did not appear"
other=$(xdotool search --all --onlyvisible --class xmessage | head -n1)
bring_forward_other
keys alt+Tab
expect_restored "Alt+Tab"

# With the About box open, the entry leads to the box, and the window stays
# disabled behind it.
keys F10 Down Return
probe box "$APP_TITLE" "$WAIT" >/dev/null || fail "no About box"
bring_forward_other
xdotool windowactivate "$entry"
box=$(probe box "$APP_TITLE" "$WAIT") || fail "the About box went away"
grep -qx "owner: $TITLE (disabled)" <<<"$box" || fail "the About box is not modal over the window: $box"
about=$(xdotool getactivewindow)
[ "$about" != "$wid" ] && [ "$about" != "$entry" ] && [ "$(title_of "$about")" = "$APP_TITLE" ] ||
  fail "choosing the entry did not bring the About box forward"
keys Escape
probe gone "$APP_TITLE" "$WAIT" || fail "the About box stayed open"
# openbox hands the focus back to the window focused before the box (here
# the other program's), as it does without the entry.
xdotool windowactivate "$wid"
wait_active "$wid"
note "the About box stays modal and comes forward with the entry"

close_window "$pid" "$wid"
note "Alt+F4 ended the program with status 0"
