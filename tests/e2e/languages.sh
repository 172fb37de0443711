#!/usr/bin/env bash
# The window in the user's language, chosen as gettext's rules say: the title
# (name and "version" word) of every language of po/, with a screenshot of
# each; the About box titled with the translated name; English where the
# locale is C, where the language has no catalog or where English comes
# first. The expected texts are read from the .po files themselves.
source "$(dirname "$0")/lib.sh"
PO=$(cd "$(dirname "$0")/../../po" && pwd)

start_display
# The locale variables of whoever runs the test play no part.
CLEAR=(-u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG)

# expect_title LABEL TITLE [VAR=value...]: starts the program with the
# variables, waits for its window and checks its title; sets pid and wid.
expect_title() {
  local label=$1 title=$2
  shift 2
  start_program "$label" "${CLEAR[@]}" "$@"
  pid=$LAST_PID
  # The version, isolated where the language runs right to left; the whole
  # title is compared below.
  wait_window "$pid" "${VERSION//./\\.}"
  wid=$WID
  wait_active "$wid"
  local name
  name=$(title_of "$wid")
  [ "$name" = "$title" ] || fail "$label ($*): the title is '$name', not '$title'"
  note "$label: '$name'"
}

for lang in $(grep -E '^[A-Za-z_@]+$' "$PO/LINGUAS"); do
  title=$(translated_title "$lang") || fail "po/$lang.po lacks the title's texts"
  expect_title "$lang" "$title" LANGUAGE="$lang" LC_MESSAGES="$lang.UTF-8"
  sleep 0.3
  shot "language-$lang"
  if [ "$lang" = de ]; then
    name=$(po_translation de "Password Generator")
    choose_help_item "$pid" "$wid" 1
    wait_window "$pid" "^$name\$"
    note "de: the About box is titled '$name'"
    keys Escape
    wait_no_window "$pid" "^$name\$"
  fi
  close_window "$pid" "$wid"
done

german=$(translated_title de) || fail "po/de.po lacks the title's texts"
expect_title c-locale "$TITLE" LANGUAGE=de LC_ALL=C
close_window "$pid" "$wid"
expect_title no-catalog "$TITLE" LANGUAGE=eo LC_MESSAGES=eo.UTF-8
close_window "$pid" "$wid"
expect_title english-first "$TITLE" LANGUAGE=en:de LANG=de_DE.UTF-8
close_window "$pid" "$wid"
expect_title country-variant "$german" LANG=de_AT.UTF-8
close_window "$pid" "$wid"
expect_title second-choice "$german" LANGUAGE=eo:de LANG=de_DE.UTF-8
close_window "$pid" "$wid"
note "screenshots: $ARTIFACTS/language-*.png"
