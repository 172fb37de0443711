#!/usr/bin/env bash
# Every control a user works with has the name it has on Linux, as a Windows
# screen reader finds it: a button or check box by its own text, an edit or
# spin edit by the label just before it in z-order. The probe's rule and
# wine's oleacc (MSAA's get_accName) must agree on each. The whole table,
# class, MSAA role and both names, is kept as accessibility.txt among the
# artefacts, for the record.
source "$(dirname "$0")/lib.sh"

start_display
open_main_window

table=$(probe accessible "$TITLE") || fail "the probe could not read the accessible objects"
printf '%s\n' "$table" >"$ARTIFACTS/accessibility.txt"
printf '%s\n' "$table"

names=("Min. size:" "Max. size:" "Fixed size" "Lowercase letters (a-z)"
  "UPPERCASE letters (A-Z)" "Numbers (0-9)" "Special characters" "Unique characters"
  "Use your characters" "Your characters" "Password" "Generate password" "Copy to Clipboard")
for name in "${names[@]}"; do
  probe state "$TITLE" "$name" >/dev/null || fail "no control is named '$name' by the z-order rule"
  rows=$(awk -F'\t' -v n="$name" '$4 == n' <<<"$table")
  [ "$(wc -l <<<"$rows")" = 1 ] || fail "'$name' names more than one control"
  oleacc=$(cut -f3 <<<"$rows")
  [ "$oleacc" = "$name" ] || fail "wine's oleacc names '$name' '$oleacc'"
done
note "all ${#names[@]} names are found, each once, and oleacc gives the same"

# The edits are text to MSAA; wine gives every other control the generic
# "client" role (Windows would say push button, check box, grouping).
for name in "Min. size:" "Max. size:" "Your characters" Password; do
  role=$(awk -F'\t' -v n="$name" '$4 == n {print $2}' <<<"$table")
  [ "$role" = text ] || fail "'$name' has the role '$role', not 'text'"
done
note "the edits and spin edits have the role 'text'"

close_window "$pid" "$wid"
