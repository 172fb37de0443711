#!/usr/bin/env bash
# Where Windows has no task dialog, the error box is a plain message box whose
# OK and Cancel stand for "End program" and "Continue". In English and in each
# language of po/ its text ends with the line the catalog gives, which names
# the box's own buttons as they are shown: OK before %1, Cancel before %2.
# Cancel (also Esc) goes on, OK ends.
# Usage: choice_box.sh <choice_box.exe>
source "$(dirname "$0")/lib.sh"
PO=$(cd "$(dirname "$0")/../../po" && pwd)
BOX="Choice Box Test"
PATTERN="OK: %1    Cancel: %2"

# translation LANG TEXT: the catalog's text, the English one for English.
translation() {
  if [ "$1" = en ]; then echo "$2"; else po_translation "$1" "$2"; fi
}

# wine's button names | Windows' for the same language.
declare -A WINDOWS_NAMES=(
  ["حسنًا|ألغِ"]="موافق|إلغاء الأمر"
  ["قبول|انصراف"]="تأیید|لغو"
)

start_display
for lang in en $(grep -E '^[A-Za-z_@]+$' "$PO/LINGUAS"); do
  pattern=$(translation "$lang" "$PATTERN")
  [ -n "$pattern" ] || fail "po/$lang.po does not translate '$PATTERN'"
  line=${pattern//%1/$(translation "$lang" "End program")}
  line=${line//%2/$(translation "$lang" "Continue")}
  use_language "$lang"
  start_program "$lang"
  pid=$LAST_PID
  box=$(probe box "$BOX" "$WAIT") || fail "$lang: no box titled '$BOX'"
  [ "$(grep -c '^button: ' <<<"$box")" = 2 ] || fail "$lang: the box has not two buttons: $box"
  ok=$(grep -m1 '^button: ' <<<"$box" | sed 's/^button: //')
  cancel=$(grep '^button: ' <<<"$box" | tail -n 1 | sed 's/^button: //')
  grep -qxF "text: Disk full" <<<"$box" && grep -qxF "$line" <<<"$box" ||
    fail "$lang: the box does not say 'Disk full' and '$line': $box"
  # In any case: wine's Italian box says "Ok" where Windows' says "OK". And
  # wine's Arabic and Persian boxes use other words than Windows', which the
  # catalog gives: Windows' names stand for wine's there.
  names=${WINDOWS_NAMES["$ok|$cancel"]:-$ok|$cancel}
  shopt -s nocasematch
  [[ $pattern == "${names%%|*}"*%1*"${names#*|}"*%2* ]] ||
    fail "$lang: '$pattern' does not name the buttons '$ok' and '$cancel' (Windows: $names)"
  shopt -u nocasematch
  case $lang in
    en) keys Escape; want=0 ;;
    de) probe press "$BOX" "$ok"; want=1 ;;
    *) probe press "$BOX" "$cancel"; want=0 ;;
  esac
  wait_exit "$pid"
  [ "$EXIT_CODE" = "$want" ] || fail "$lang: the box's choice gave status $EXIT_CODE, not $want"
  note "$lang: $line"
done
