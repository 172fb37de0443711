#!/usr/bin/env bash
# A paste longer than an edit holds is cut between two characters, never
# inside one. Characters of two UTF-16 units each, after a prefix of two
# letters and after one of three, so that one of the two cuts falls inside a
# character whatever the limit: either edit keeps the prefix and whole
# characters only, as many as fit.
source "$(dirname "$0")/lib.sh"

start_display
open_main_window

emoji=$'\U0001F600'
printf -v many '%*s' 20000 ''
many=${many// /$emoji}

# pasted PREFIX NAME: the emptied field NAME holds more than the prefix.
pasted() {
  local length
  length=$(probe secret "$TITLE" "$2" "$1$emoji" | sed -n 's/^length=\([0-9]*\) .*/\1/p')
  [ "${length:-0}" -gt "${#1}" ]
}

for prefix in ab abc; do
  clip_set "$prefix$many"
  for field in "Your characters" Password; do
    probe settext "$TITLE" "$field" "" || fail "the probe could not empty '$field'"
    click "$field"
    keys ctrl+v
    wait_until "$WAIT" pasted "$prefix" "$field" || fail "nothing was pasted into '$field'"
    got=$(probe secret "$TITLE" "$field" "$prefix$emoji")
    # A lone half would be a code point outside the prefix and the emoji.
    [[ "$got" = *" pool=yes" ]] || fail "'$field' after the paste after '$prefix': $got"
    note "'$field', '$prefix' and the emoji: ${got%% *} whole characters"
  done
done

close_window "$pid" "$wid"
