#!/usr/bin/env bash
# The window in each language of po/, as a user of that language's Windows
# sees it: the program started under the language's locale, titled in it (the
# texts read from the .po files themselves), with screenshots of the window,
# its Help menu open and its About box, to look at: language-LANG.png,
# language-LANG-menu.png and language-LANG-about.png in the artefacts.
# Usage: languages.sh <password-generator.exe>
source "$(dirname "$0")/lib.sh"
PO=$(cd "$(dirname "$0")/../../po" && pwd)

# The screen cropped to what is on it: the black root is trimmed away.
screenshot() {
  import -display "$DISPLAY" -window root -trim +repage "$ARTIFACTS/$1.png"
}

# The regular expression that matches exactly TEXT.
exactly() { printf '^%s$' "$(sed 's/[][\.*^$()+?{}|/]/\\&/g' <<<"$1")"; }

start_display
for lang in $(grep -E '^[A-Za-z_@]+$' "$PO/LINGUAS"); do
  title=$(translated_title "$lang") || fail "po/$lang.po lacks the title's texts"
  name=$(po_translation "$lang" "Password Generator")
  use_language "$lang"
  start_program "$lang"
  pid=$LAST_PID
  probe wait "$title" "$WAIT" >/dev/null || fail "$lang: no window titled '$title'"
  wait_window "$pid" "$(exactly "$title")"
  wid=$WID
  wait_active "$wid"
  xdotool mousemove 0 0
  sleep 0.3
  screenshot "language-$lang"

  # F10 takes the keyboard to the menu bar, Down opens Help.
  keys F10 Down
  sleep 0.5
  screenshot "language-$lang-menu"
  keys Return
  box=$(probe box "$name" "$WAIT") || fail "$lang: no About box titled '$name'"
  grep -qx "text: $title" <<<"$box" || fail "$lang: the About box does not say '$title': $box"
  sleep 0.3
  screenshot "language-$lang-about"
  keys Escape
  probe gone "$name" "$WAIT" || fail "$lang: the About box stayed open"
  close_window "$pid" "$wid"
  note "$lang: '$title'"
done
note "screenshots: $ARTIFACTS/language-*.png"
