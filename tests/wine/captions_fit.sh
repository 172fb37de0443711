#!/usr/bin/env bash
# Every caption of the window fits its control on the Win32 face, in English
# and in every language of po/: the measuring program runs once per language,
# under that language's locale, and names the language, the control and the
# overflow in pixels of whatever does not fit.
# Usage: captions_fit.sh <window_captions_fit_test.exe>
source "$(dirname "$0")/lib.sh"
PO=$(cd "$(dirname "$0")/../../po" && pwd)

start_display
failed=()
for lang in en $(grep -E '^[A-Za-z_@]+$' "$PO/LINGUAS"); do
  use_language "$lang"
  expected=$lang
  [ "$lang" = en ] && expected=
  if PG_EXPECTED_CATALOG=$expected wine "$PROGRAM" </dev/null >"$WORK/$lang.out" 2>&1; then
    note "$lang: every caption fits"
  else
    grep -vE '^\[|^$' "$WORK/$lang.out" >&2 || cat "$WORK/$lang.out" >&2
    failed+=("$lang")
  fi
done
((${#failed[@]} == 0)) || fail "captions do not fit in: ${failed[*]}"
