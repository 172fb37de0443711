#!/usr/bin/env bash
# "Generate password" fills the result field with 15 different characters of
# the 74-character pool; "Copy to Clipboard" puts exactly the field's text on
# the clipboard, as X clients read it, beside the formats that keep it out of
# Windows' clipboard history, its cloud clipboard and clipboard managers.
# Copy takes the field as the user edited it, and an empty field empties the
# clipboard.
source "$(dirname "$0")/lib.sh"

start_display
open_main_window

expect_state Password "edit enabled visible length=0"
generate
[ "$(result_field)" = "length=15 distinct=15 pool=yes" ] ||
  fail "Generate gave: $(result_field)"
note "Generate gave 15 different characters from the 74-character pool"

# copy: clicks "Copy to Clipboard" and waits until the clipboard changes; the
# text is left in CLIP.
copy() {
  clip_reset
  click "Copy to Clipboard"
  wait_until "$WAIT" clip_differs_from "$CLIP_SENTINEL" || fail "Copy did not change the clipboard"
  CLIP=$(clip_get)
}

# field_is TEXT: the result field holds TEXT, compared inside the probe.
field_is() { [ "$(printf '%s' "$1" | probe same "$TITLE" Password)" = same ]; }

copy
first=$CLIP
[ "$(char_count "$first")" -eq 15 ] || fail "the clipboard holds $(char_count "$first") characters, not 15"
field_is "$first" || fail "the clipboard's text differs from the result field's"
note "the clipboard holds the result field's text"

targets=$(xclip -o -selection clipboard -t TARGETS 2>/dev/null || true)
grep -qx UTF8_STRING <<<"$targets" || fail "the clipboard offers no UTF8_STRING: $targets"
# Windows reads a zero DWORD in the two "Can..." formats as "no"; the other
# two count by their presence.
for format in ExcludeClipboardContentFromMonitorProcessing CanIncludeInClipboardHistory \
  CanUploadToCloudClipboard "Clipboard Viewer Ignore"; do
  grep -qxF "$format" <<<"$targets" || fail "the clipboard offers no '$format': $targets"
done
for format in CanIncludeInClipboardHistory CanUploadToCloudClipboard; do
  value=$(xclip -o -selection clipboard -t "$format" 2>/dev/null | od -An -tx1 | tr -d ' \n')
  [ "$value" = 00000000 ] || fail "'$format' holds $value, not a zero DWORD"
done
note "the clipboard offers the text and the four formats that keep it out of histories"

generate
[ "$(result_field)" = "length=15 distinct=15 pool=yes" ] || fail "the second Generate gave: $(result_field)"
field_is "$first" && fail "the second Generate left the first password"
copy
second=$CLIP
note "a second Generate replaced the password"

# Typed at the end of the field, as a user edits it.
click Password
keys End
type_text "-edited"
copy
[ "$CLIP" = "$second-edited" ] || fail "Copy did not take the edited field"
note "Copy took the edited field"

click Password
keys ctrl+a BackSpace End
expect_state Password "edit enabled visible length=0"
copy
[ -z "$CLIP" ] || fail "Copy of an empty field left $(char_count "$CLIP") characters on the clipboard"
note "Copy of an empty field emptied the clipboard"
close_window "$pid" "$wid"

# In a right-to-left language the form is mirrored but the result field
# stays left to right: a password that begins and ends with symbols, which a
# mirrored field would show moved to the other ends, is what Copy takes, byte
# for byte, and what the field holds.
use_language he
TITLE=$(translated_title he) || fail "po/he.po lacks the title's texts"
TITLE_RE=${VERSION//./\\.}
open_main_window
password=$(po_translation he Password)
typed='#Ab1-x9$Q.z!'
click "$password"
type_text "$typed"
clip_reset
click "$(po_translation he "Copy to Clipboard")"
wait_until "$WAIT" clip_differs_from "$CLIP_SENTINEL" || fail "[he] Copy did not change the clipboard"
CLIP=$(clip_get)
[ "$CLIP" = "$typed" ] || fail "[he] Copy gave '$CLIP', not '$typed'"
[ "$(printf '%s' "$typed" | probe same "$TITLE" "$password")" = same ] ||
  fail "[he] the result field does not hold '$typed'"
import -display "$DISPLAY" -window root -trim +repage "$ARTIFACTS/generate-copy-he.png"
note "[he] Copy and the field agree on '$typed', symbols first and last"
close_window "$pid" "$wid"
