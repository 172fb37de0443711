#!/usr/bin/env bash
# Space on "Generate password" fills the result field; "Copy to Clipboard"
# puts exactly that text on the clipboard, as another process reads it: at
# start 15 different characters from the 74-character pool, in every text
# target, beside the hint x-kde-passwordManagerHint "secret" for clipboard
# managers. Generate again replaces the password; Copy takes the field as the
# user edited it, and an empty field empties the clipboard.
source "$(dirname "$0")/lib.sh"

POOL='abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789$@&#!+%.,;=-'

# check_start_password TEXT: 15 distinct characters, all from the pool.
check_start_password() {
  local p=$1 i c
  valid_utf8 "$p" || fail "the clipboard holds invalid UTF-8"
  [ "$(char_count "$p")" -eq 15 ] || fail "password of $(char_count "$p") characters, not 15"
  for ((i = 0; i < ${#p}; i++)); do
    c=${p:i:1}
    [[ "$POOL" == *"$c"* ]] || fail "character $((i + 1)) of the password is not from the pool"
  done
  [ "$(printf '%s' "$p" | fold -w1 | sort -u | wc -l)" -eq 15 ] ||
    fail "a character repeats although 'Unique characters' is ticked"
}

start_display
open_main_window

# SpinEdit1, CheckBox1..7, Edit2, Edit1, then BitBtn1.
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
keys space
keys Tab
clip_after space # BitBtn2
first=$CLIP
check_start_password "$first"
note "Copy gave 15 different characters from the 74-character pool"

# Text, and the hint that keeps the password out of clipboard managers' history.
targets=$(xclip -o -selection clipboard -t TARGETS 2>/dev/null || true)
grep -q UTF8_STRING <<<"$targets" || fail "the clipboard offers no UTF8_STRING: $targets"
grep -qx x-kde-passwordManagerHint <<<"$targets" ||
  fail "the clipboard offers no x-kde-passwordManagerHint: $targets"
other=$(grep -Ev '^(TARGETS|MULTIPLE|TIMESTAMP|SAVE_TARGETS|UTF8_STRING|STRING|TEXT|COMPOUND_TEXT|text/plain.*|x-kde-passwordManagerHint)$' <<<"$targets" || true)
[ -z "$other" ] || fail "the clipboard offers more than text and the hint: $other"
hint=$(xclip -o -selection clipboard -t x-kde-passwordManagerHint 2>/dev/null || true)
[ "$hint" = secret ] || fail "x-kde-passwordManagerHint holds '$hint', not 'secret'"
for target in UTF8_STRING STRING text/plain; do
  [ "$(xclip -o -selection clipboard -t "$target" 2>/dev/null)" = "$first" ] ||
    fail "the clipboard's $target differs from the password"
done
note "the clipboard offers text and the hint 'secret': $(tr '\n' ' ' <<<"$targets")"

# The result field holds exactly what was copied.
keys shift+Tab shift+Tab # BitBtn1, Edit1
clip_after Home shift+End ctrl+c
[ "$CLIP" = "$first" ] || fail "the result field's text differs from what Copy put on the clipboard"
note "the result field and the clipboard agree"

# Generate again: a new password replaces the first entirely.
keys End Tab space Tab
clip_after space
second=$CLIP
check_start_password "$second"
[ "$second" != "$first" ] || fail "the second Generate left the first password"
note "a second Generate replaced the password"

# Copy takes the field as the user edited it.
keys shift+Tab shift+Tab End
type_text "-edited"
keys Tab Tab
clip_after space
[ "$CLIP" = "$second-edited" ] || fail "Copy did not take the edited field"
note "Copy took the edited field"

# An empty field empties the clipboard.
keys shift+Tab shift+Tab Home shift+End Delete Tab Tab
clip_after space
[ -z "$CLIP" ] || fail "Copy of an empty field left $(char_count "$CLIP") characters on the clipboard"
note "Copy of an empty field emptied the clipboard"

close_window "$pid" "$wid"

# In a right-to-left language the result field stays left to right: a
# password that begins and ends with symbols, which a mirrored field would
# show moved to the other ends, is what Copy takes, byte for byte, and what
# the field holds.
start_program hebrew LANGUAGE=he LC_MESSAGES=he.UTF-8
pid=$LAST_PID
wait_window "$pid" "${VERSION//./\\.}"
wid=$WID
wait_active "$wid"
typed='#Ab1-x9$Q.z!'
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab # Edit1
type_text "$typed"
keys Tab Tab # BitBtn2
clip_after space
[ "$CLIP" = "$typed" ] || fail "[he] Copy gave '$CLIP', not '$typed'"
keys shift+Tab shift+Tab # Edit1
clip_after Home shift+End ctrl+c
[ "$CLIP" = "$typed" ] || fail "[he] the result field holds '$CLIP', not '$typed'"
shot generate-copy-he
note "[he] Copy and the field agree on '$typed', symbols first and last"
close_window "$pid" "$wid"
