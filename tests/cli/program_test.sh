#!/usr/bin/env bash
# The built command-line program from outside: exit status, what reaches
# stdout and stderr, the pool and length rules on real output, a closed pipe
# and a kernel without random bytes. Passwords stay in this script's
# variables; a failure names the rule, never prints one.
#
#   program_test.sh <password-generator-cli> <version> [<no_getrandom.so>]
#
# Without no_getrandom.so the kernel's part is left out (Windows). With
# CLI_EMULATOR set (wine), the program runs under it.
set -uo pipefail

PROGRAM=${1:?usage: $0 <password-generator-cli> <version> [<no_getrandom.so>]}
VERSION=${2:?}
NO_GETRANDOM=${3:-}
[ -z "$NO_GETRANDOM" ] || [ -f "$NO_GETRANDOM" ] || { echo "FAIL: no $NO_GETRANDOM" >&2; exit 1; }
# An array, so that an empty one adds no argument.
read -r -a EMULATOR <<<"${CLI_EMULATOR:-}"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/pg-cli.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
failures=0
# The texts as written: the caller's language plays no part but where a case
# sets one. LC_ALL, which comes first, is set and unset below.
export LANGUAGE= LC_MESSAGES=C.UTF-8

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# run ARGS...: the program's status in $status, its stdout in $WORK/out and
# its stderr in $WORK/err.
run() {
  "${EMULATOR[@]}" "$PROGRAM" "$@" >"$WORK/out" 2>"$WORK/err"
  status=$?
}

# A row: expected status | stdout lines | stderr (exact) | arguments.
# Every row with status 2 must leave stdout empty.
cases=(
  "0|1||"
  "0|7||--count 7"
  "0|0||--count 0"
  "0|3|entropy: 90.95 bits|--entropy -n 3"
  "0|2|entropy: 93.14 bits|--entropy --no-unique -n 2"
  "0|0|entropy: 21.79 bits|-e -n 0 --no-lower --no-upper --no-special -l 10"
  "2|0|password-generator-cli: --count: 'many' is not a number|--count many"
  "2|0|password-generator-cli: --count: -1 is negative|--count -1"
  "2|0|password-generator-cli: --length: -5 is negative|--length -5"
  "2|0|password-generator-cli: the maximum length 8 is below the minimum length 15: lower the minimum with --min-length as well, or give --length|--max-length 8"
  "2|0|password-generator-cli: --length and --min-length contradict each other: --length sets both ends; give one or the other|-l 12 -m 10"
  "2|0|password-generator-cli: the minimum length 9 is above the maximum length 8|-m 9 -M 8"
  "2|0|password-generator-cli: --length: 1025 is above the cap of 1024|--length 1025"
  "2|0|password-generator-cli: --count: 10000001 is above the cap of 10000000|--count 10000001"
  "2|0|password-generator-cli: no characters to draw from: every class is off and --chars adds none|--no-lower --no-upper --no-digits --no-special"
  "0|2|entropy: 90.73 bits|--each -e -n 2"
  "0|3|entropy: 77.55 bits|--words 6 -n 3 -e"
  "2|0|password-generator-cli: --exclude: no characters given|--exclude="
  "2|0|password-generator-cli: no characters to draw from: the exclusions leave none|--no-lower --no-upper --no-special --exclude=0123456789"
  "2|0|password-generator-cli: --words: 0 is below 1|--words=0"
  "2|0|password-generator-cli: --words and --length contradict each other: a passphrase is made of whole words|--words 5 --length 20"
  "2|0|password-generator-cli: --wordlist: cannot read 'no-such-list': No such file or directory|--words 4 --wordlist no-such-list"
  "0|2|entropy: 134.22 bits|--rules=minlength:20;maxlength:24;required:lower;required:upper;required:digit;required:[-_];allowed:[!@];max-consecutive:2 -e -n 2"
  "2|0|password-generator-cli: --rules and --chars contradict each other: the rules say which characters to draw from|--rules=minlength:8 --chars=xy"
  "2|0|password-generator-cli: --rules: fewer than one password in 100 of 2 characters meets the rules|--rules=required:[a];required:[b];allowed:ascii-printable;minlength:2;maxlength:3"
  "0|3|entropy: 91.63 bits|--words 6 --each -e -n 3"
  "0|1|entropy: 89.04 bits|--words 6 --each --capitalize -e"
  "2|0|password-generator-cli: unknown option '--colour'|--colour"
  "2|0|password-generator-cli: unknown option '-q'|-q"
  "2|0|password-generator-cli: option '--count' needs a value|--count"
  "2|0|password-generator-cli: unexpected argument '12'|12"
)
for row in "${cases[@]}"; do
  IFS='|' read -r want_status want_lines want_err args <<<"$row"
  # shellcheck disable=SC2086 # the arguments are split on purpose
  run $args
  [ "$status" = "$want_status" ] || fail "[$args] status $status, want $want_status"
  lines=$(wc -l <"$WORK/out")
  [ "$lines" = "$want_lines" ] || fail "[$args] $lines lines on stdout, want $want_lines"
  if [ "$(tail -c1 "$WORK/out" | od -An -c | tr -d ' ')" != '\n' ] && [ -s "$WORK/out" ]; then
    fail "[$args] stdout does not end with a line break"
  fi
  [ "$(cat "$WORK/err")" = "$want_err" ] || fail "[$args] stderr is not '$want_err'"
done

# Help asked for out of habit: "-?" everywhere, "/?" on Windows.
for given in '-?' '/?'; do
  run "$given"
  want="unknown option '$given'; try --help"
  [ "$given" = '/?' ] && [ ${#EMULATOR[@]} -eq 0 ] && want="unexpected argument '/?'"
  { [ "$status" = 2 ] && [ ! -s "$WORK/out" ] && [ "$(cat "$WORK/err")" = "password-generator-cli: $want" ]; } ||
    fail "[$given] status $status, or a password, or not '$want'"
done

# A lone surrogate, which only a UTF-16 command line can carry, is refused
# by the option it was given to; a pair passes whole.
if [ -n "${CLI_SPAWN_UTF16:-}" ]; then
  utf16=(
    "2|password-generator-cli: --chars: the text is not valid UTF-16|--chars|ab\uD800"
    "2|password-generator-cli: --count: '\\udc00' is not a number|--count|\uDC00"
    "2|password-generator-cli: --length: '1\\ud83d' is not a number|-l1\uD83D"
    "2|password-generator-cli: unknown option '--\\udfff'|--\uDFFF"
    "0||--no-lower|--no-upper|--no-digits|--no-special|-l1|--chars|\uD83D\uDD11"
  )
  for row in "${utf16[@]}"; do
    IFS='|' read -r -a args <<<"$row"
    "${EMULATOR[@]}" "$CLI_SPAWN_UTF16" "$PROGRAM" "${args[@]:2}" >"$WORK/out" 2>"$WORK/err"
    status=$?
    [ "$status" = "${args[0]}" ] || fail "[${args[*]:2}] status $status, want ${args[0]}"
    [ "$(cat "$WORK/err")" = "${args[1]}" ] || fail "[${args[*]:2}] stderr is not '${args[1]}'"
  done
  [ "$(cat "$WORK/out")" = $'\U0001F511' ] || fail "a surrogate pair did not arrive whole"
fi

# Invalid UTF-8 and control characters need bytes that a row can't carry.
# A Windows program's command line is UTF-16: no bytes reach it unconverted.
if [ ${#EMULATOR[@]} -eq 0 ]; then
  run --chars $'ok\xff'
  { [ "$status" = 2 ] && [ ! -s "$WORK/out" ]; } || fail "invalid UTF-8: status $status or a password"
  [ "$(cat "$WORK/err")" = "password-generator-cli: --chars: the text is not valid UTF-8" ] ||
    fail "invalid UTF-8: wrong message"
fi
run --chars $'a\nb'
{ [ "$status" = 2 ] && [ "$(cat "$WORK/err")" = "password-generator-cli: --chars: U+000A is a control character" ]; } ||
  fail "a line break in --chars is not refused"
# Characters that many readers take for line ends.
run --chars $'\u2028\u2029' -l 40 -n 1000
{ [ "$status" = 2 ] && [ ! -s "$WORK/out" ]; } || fail "U+2028 in --chars: status $status or a password"

# Passwords under a site's rules, as printed: every one of the range's
# lengths, of the allowed characters, with each required class, no
# character three times in a row.
run --rules 'minlength: 12; maxlength: 14; required: lower; required: digit, [-]; allowed: upper; max-consecutive: 2' -n 300
[ "$status" = 0 ] || fail "--rules: status $status"
[ "$(grep -cvE '^[a-zA-Z0-9-]{12,14}$' "$WORK/out")" = 0 ] || fail "--rules: a password of another character or length"
[ "$(grep -c '[a-z]' "$WORK/out")" = 300 ] || fail "--rules: a password without a lowercase letter"
[ "$(grep -c '[0-9-]' "$WORK/out")" = 300 ] || fail "--rules: a password without a digit or '-'"
grep -qE '(.)\1\1' "$WORK/out" && fail "--rules: a character three times in a row"
[ "$(awk '{ print length($0) }' "$WORK/out" | sort -u | tr '\n' ' ')" = "12 13 14 " ] || fail "--rules: not every length"
# Passphrases with --each: one capital, one digit, one symbol in each.
run --words 5 --each -n 200
[ "$status" = 0 ] || fail "--words --each: status $status"
[ "$(awk '{ if (gsub(/[A-Z]/, "&") != 1 || gsub(/[0-9]/, "&") != 1 || gsub(/[!#$%&+=@]/, "&") != 1) bad++ } END { print bad + 0 }' "$WORK/out")" = 0 ] ||
  fail "--words --each: a passphrase without exactly one capital, digit and symbol"
printf 'apple\nPear\n' >"$WORK/capital"
run --words 4 --each --wordlist "$WORK/capital"
{ [ "$status" = 2 ] && [ ! -s "$WORK/out" ]; } || fail "--each with a capital in a word: status $status or a passphrase"
[ "$(cat "$WORK/err")" = "password-generator-cli: --wordlist: line 2: with --each every word begins with a-z and holds no A-Z, 0-9 or any of !#\$%&+=@" ] ||
  fail "--each with a capital in a word: wrong message"

# Word lists that cannot serve: one line, status 2, no passphrase.
printf '' >"$WORK/empty"
printf 'one\ntw\xffo\n' >"$WORK/broken"
head -c 17000000 /dev/zero | tr '\0' 'w' >"$WORK/large"
for row in "empty|--wordlist: the list holds no words" \
  "broken|--wordlist: line 2: the text is not valid UTF-8" \
  "large|--wordlist: the file is larger than 16 MiB"; do
  run --words 4 --wordlist "$WORK/${row%%|*}"
  { [ "$status" = 2 ] && [ ! -s "$WORK/out" ]; } || fail "word list ${row%%|*}: status $status or a passphrase"
  [ "$(cat "$WORK/err")" = "password-generator-cli: ${row#*|}" ] || fail "word list ${row%%|*}: wrong message"
done

# Whatever the arguments hold, an error is one line of printable UTF-8.
hostile=(
  "-l|1"$'\n'"2"
  "-l|"$'\e[31mRED'
  $'--\e]0;title\a'
  "--count|"$'\xff\xfe'
  $'\xc2\x9b31m'
  "--chars|"$'\e[2J'
  $'-\r'
)
for row in "${hostile[@]}"; do
  args=("$row")
  [[ $row == *'|'* ]] && args=("${row%%|*}" "${row#*|}")
  run "${args[@]}"
  shown=$(printf '%q' "$row")
  [ "$status" = 2 ] || fail "[$shown] status $status, want 2"
  [ "$(wc -l <"$WORK/err")" = 1 ] || fail "[$shown] not one line on stderr"
  LC_ALL=C.UTF-8 grep -qaxP '[^\p{Cc}\x{2028}\x{2029}]*' "$WORK/err" ||
    fail "[$shown] a control character or a byte that is not UTF-8 on stderr"
done

# check_lines NAME CHARACTER-CLASS MIN MAX UNIQUE: every line of $WORK/out is
# made of the class's characters only, MIN to MAX of them, every length in
# between occurs, and with UNIQUE no line holds a character twice. grep -P
# in a UTF-8 locale counts characters, not bytes.
check_lines() {
  local name=$1 class=$2 min=$3 max=$4 unique=$5 n
  export LC_ALL=C.UTF-8
  grep -qvxP "[$class]{$min,$max}" "$WORK/out" && fail "$name: a character outside the pool or a length outside $min..$max"
  for ((n = min; n <= max; n++)); do
    grep -qxP ".{$n}" "$WORK/out" || fail "$name: length $n never seen"
  done
  [ "$unique" = 1 ] && grep -qP '(.).*\1' "$WORK/out" && fail "$name: a repeat"
  unset LC_ALL
}

specials='$@&#!+%.,;=-'
run --count 2000
check_lines "defaults" "a-zA-Z0-9$specials" 15 15 1
run --count 2000 --no-unique --no-lower --no-upper --no-special -l 4
check_lines "digits, no unique" "0-9" 4 4 0
grep -qE '(.).*\1' "$WORK/out" || fail "digits, no unique: no password repeats a digit"
run --count 2000 --min-length 8 --max-length 12 --no-special
check_lines "letters and digits, 8 to 12" "a-zA-Z0-9" 8 12 1
run --count 500 --no-lower --no-upper --no-digits --no-special --chars 'é€🔑' -l 3
check_lines "user characters" "é€🔑" 3 3 1
run --count 500 --no-upper --no-digits --no-special --chars 'xyz' -l 26
check_lines "user letters within the lowercase" "a-z" 26 26 1
run --count 2000 --no-special --min-length 12
check_lines "a minimum alone below the maximum" "a-zA-Z0-9" 12 15 1
run --count 500 --no-special --min-length 20
check_lines "a minimum alone above the maximum" "a-zA-Z0-9" 20 20 1
run --count 2000 --no-special --max-length 18
check_lines "a maximum alone" "a-zA-Z0-9" 15 18 1
run --count 200 --no-lower --no-upper --no-special -l 13
check_lines "digits past the pool" "0-9" 13 13 0
cut -c1-10 "$WORK/out" | grep -qP '(.).*\1' && fail "digits past the pool: a repeat among the first ten"

# What --exclude, --no-look-alikes and --each ask for, on the passwords
# printed: the characters left out never appear, and with --each every
# password holds every class, which at length 4 most passwords drawn
# without it would not.
run --count 2000 --exclude='aeiouAEIOU0$'
check_lines "--exclude" "b-df-hj-np-tv-zB-DF-HJ-NP-TV-Z1-9@&#!+%.,;=-" 15 15 1
run --count 2000 --no-look-alikes
check_lines "--no-look-alikes" "a-km-np-zAC-HJ-NP-RT-Y34679$specials" 15 15 1
run --count 2000 --each -l 4
check_lines "--each" "a-zA-Z0-9$specials" 4 4 1
for class in a-z A-Z 0-9 "$specials"; do
  LC_ALL=C.UTF-8 grep -qvP "[$class]" "$WORK/out" && fail "--each: a password without [$class]"
done
run --count 2000 --each --no-look-alikes --exclude=xyz -l 4 --no-special
check_lines "--each with exclusions" "a-kmnp-wAC-HJ-NP-RT-Y34679" 4 4 1
for class in a-z A-Z 0-9; do
  LC_ALL=C.UTF-8 grep -qvP "[$class]" "$WORK/out" && fail "--each with exclusions: a password without [$class]"
done

# --spell: each password on stdout followed by its spelling, which reads
# back into the password by the names written here; nothing on stderr.
declare -A spelled=([space]=' ' ['exclamation mark']='!' ['double quote']='"' [hash]='#'
  ['dollar sign']='$' ['percent sign']='%' [ampersand]='&' [apostrophe]="'"
  ['left parenthesis']='(' ['right parenthesis']=')' [asterisk]='*' ['plus sign']='+'
  [comma]=',' [hyphen]='-' [dot]='.' [slash]='/' [colon]=':' [semicolon]=';'
  ['less-than sign']='<' ['equals sign']='=' ['greater-than sign']='>' ['question mark']='?'
  ['at sign']='@' ['left square bracket']='[' [backslash]="\\" ['right square bracket']=']'
  [caret]='^' [underscore]='_' [backtick]='`' ['left curly bracket']='{' ['vertical bar']='|'
  ['right curly bracket']='}' [tilde]='~' [zero]=0 [one]=1 [two]=2 [three]=3 [four]=4 [five]=5
  [six]=6 [seven]=7 [eight]=8 [nine]=9)
# read_back SPELLING: the text it spells, or "?" where a name is unknown.
read_back() {
  local name text='' LC_ALL=C.UTF-8
  while IFS= read -r name; do
    # shellcheck disable=SC2059 # the format is the character asked for
    case $name in
      capital\ *) text+=${name:8:1} ;;
      lowercase\ *) text+=${name:10:1} ;;
      U+*) text+=$(printf "\\U$(printf %08X $((16#${name#U+})))") ;;
      *) text+=${spelled[$name]-?} ;;
    esac
  done <<<"${1//, /$'\n'}"
  printf '%s' "$text"
}
# check_spelling NAME: $WORK/out holds passwords, each followed by its
# spelling, and stderr nothing.
check_spelling() {
  local password spelling
  { [ "$status" = 0 ] && [ ! -s "$WORK/err" ]; } || fail "$1: status $status or stderr"
  { [ -s "$WORK/out" ] && [ $(($(wc -l <"$WORK/out") % 2)) = 0 ]; } || fail "$1: not a spelling after each password"
  while IFS= read -r password && IFS= read -r spelling; do
    [ "$(read_back "$spelling")" = "$password" ] || fail "$1: a spelling does not read back into its password"
  done <"$WORK/out"
}
run --spell -n 20 --chars='\"'\''()*/:<>?[]^_`{|}~é'
check_spelling "--spell with --chars"
run --spell --words 3 -n 5
check_spelling "--spell with --words"
run --spell --words 2 --capitalize --separator='~'
check_spelling "--spell with --capitalize"

# No two of many passwords alike.
run --count 20000
[ "$(sort -u "$WORK/out" | wc -l)" = 20000 ] || fail "20000 passwords hold a repeat"

# In the user's language: the help, and an error that names the option and
# the value given, with the status and the empty stdout unchanged. A row:
# the locale | the help's first words | the error for "--count many".
# Windows takes its language from the system, which wine sets from the
# locale.
languages=(
  "de_DE|Aufruf: |--count: 'many' ist keine Zahl"
  "fr_FR|Utilisation : |--count : 'many' n'est pas un nombre"
  "es_ES|Modo de empleo: |--count: 'many' no es un número"
  "it_IT|Uso: |--count: 'many' non è un numero"
  "pt_BR|Uso: |--count: 'many' não é um número"
  "pl_PL|Składnia: |--count: 'many' nie jest liczbą"
  "ru_RU|Использование: |--count: 'many' не является числом"
  "uk_UA|Використання: |--count: 'many' не є числом"
  "ja_JP|使用法: |--count: 'many' は数値ではありません"
  "zh_CN|用法：|--count：'many' 不是数字"
  "ar_EG|الاستخدام: |--count: 'many' ليس عددًا"
  "he_IL|שימוש: |--count: 'many' אינו מספר"
  "fa_IR|استفاده: |--count: 'many' عدد نیست"
  # No catalog: English, as written.
  "eo|Usage: |--count: 'many' is not a number"
)
in_language() {
  local locale=$1
  shift
  LC_ALL=$locale.UTF-8 LC_MESSAGES= LANG= "${EMULATOR[@]}" "$PROGRAM" "$@" >"$WORK/out" 2>"$WORK/err"
  status=$?
}
for row in "${languages[@]}"; do
  IFS='|' read -r locale usage error <<<"$row"
  # Under wine each run costs seconds: one language of each kind of script,
  # and the fallback, show that the catalogs are inside the program.
  [ ${#EMULATOR[@]} -gt 0 ] && [[ ! " de_DE ja_JP eo " == *" $locale "* ]] && continue
  in_language "$locale" --help
  { [ "$status" = 0 ] && [ ! -s "$WORK/err" ] && [[ "$(head -1 "$WORK/out")" == "$usage"* ]]; } ||
    fail "[$locale] --help: status $status, or stderr, or not '$usage...'"
  in_language "$locale" --count many
  { [ "$status" = 2 ] && [ ! -s "$WORK/out" ]; } || fail "[$locale] --count many: status $status or a password"
  [ "$(cat "$WORK/err")" = "password-generator-cli: $error" ] || fail "[$locale] --count many: not '$error'"
  # What a machine reads stays as it is.
  in_language "$locale" -e -n 0 --no-lower --no-upper --no-special -l 10
  [ "$(cat "$WORK/err")" = "entropy: 21.79 bits" ] || fail "[$locale] --entropy: the line changed"
done
if [ ${#EMULATOR[@]} -eq 0 ]; then
  # gettext's order: LANGUAGE before the locale, and the C locale untranslated
  # whatever LANGUAGE says.
  LANGUAGE=uk:de LC_ALL=fr_FR.UTF-8 "$PROGRAM" -q 2>"$WORK/err"
  [ "$(cat "$WORK/err")" = "password-generator-cli: нерозпізнаний параметр '-q'" ] ||
    fail "LANGUAGE=uk:de does not come first"
  LANGUAGE=de LC_ALL=C "$PROGRAM" -q 2>"$WORK/err"
  [ "$(cat "$WORK/err")" = "password-generator-cli: unknown option '-q'" ] ||
    fail "LANGUAGE=de in the C locale is not English"
  # The system's reason in the same language, in UTF-8, where the locale is
  # installed (here one of our own, made from Debian's locales and libc-l10n).
  # The C library's wording may change between releases; a character it could
  # not convert shows as "?".
  mkdir -p "$WORK/locales"
  if localedef -i de_DE -f UTF-8 "$WORK/locales/de_DE.UTF-8" >/dev/null 2>&1; then
    LOCPATH=$WORK/locales LC_ALL=de_DE.UTF-8 "$PROGRAM" --help >/dev/full 2>"$WORK/err"
    reason=$(sed -n 's/^password-generator-cli: die Hilfe kann nicht geschrieben werden: //p' "$WORK/err")
    { [ -n "$reason" ] && [ "$reason" != "No space left on device" ] && [[ $reason != *'?'* ]]; } ||
      fail "a full disk in German: not the German reason in UTF-8"
  else
    fail "localedef cannot make de_DE.UTF-8 (scripts/install-deps installs locales)"
  fi
  # The C library takes each name of LANGUAGE as a folder under its own, and
  # reads a catalog there: a crafted one waits at ../../..$WORK/x. The
  # reason comes in the language of our texts only, from the system's folder.
  mkdir -p "$WORK/x/LC_MESSAGES"
  printf 'msgid ""\nmsgstr "Content-Type: text/plain; charset=UTF-8\\n"\n\nmsgid "No space left on device"\nmsgstr "CRAFTED"\n' \
    >"$WORK/x/libc.po"
  msgfmt -o "$WORK/x/LC_MESSAGES/libc.mo" "$WORK/x/libc.po" || fail "msgfmt cannot make the crafted catalog"
  crafted=../../..$WORK/x
  LANGUAGE=$crafted LC_ALL=C.UTF-8 "$PROGRAM" --help >/dev/full 2>"$WORK/err"
  [ "$(cat "$WORK/err")" = "password-generator-cli: cannot write the help: No space left on device" ] ||
    fail "LANGUAGE=$crafted: the C library read a catalog outside its folder"
  # English text, English reason: not the German one that LANGUAGE names.
  LANGUAGE=de LC_ALL=C.UTF-8 "$PROGRAM" --help >/dev/full 2>"$WORK/err"
  [ "$(cat "$WORK/err")" = "password-generator-cli: cannot write the help: No space left on device" ] ||
    fail "LANGUAGE=de in C.UTF-8: the reason is not in English as the rest"
  if [ -d "$WORK/locales/de_DE.UTF-8" ]; then
    LANGUAGE=$crafted:de LOCPATH=$WORK/locales LC_ALL=de_DE.UTF-8 "$PROGRAM" --help >/dev/full 2>"$WORK/err"
    reason=$(sed -n 's/^password-generator-cli: die Hilfe kann nicht geschrieben werden: //p' "$WORK/err")
    { [ -n "$reason" ] && [ "$reason" != CRAFTED ] && [ "$reason" != "No space left on device" ]; } ||
      fail "LANGUAGE=$crafted:de: not the German reason from the system's folder"
  fi
fi

# Help and version on stdout.
run --help
{ [ "$status" = 0 ] && grep -q 'from 1 to 1024' "$WORK/out" && [ ! -s "$WORK/err" ]; } ||
  fail "--help: status $status, or caps missing, or stderr"
run --version
{ [ "$status" = 0 ] && [ "$(cat "$WORK/out")" = "password-generator-cli $VERSION" ]; } ||
  fail "--version: status $status, or not 'password-generator-cli $VERSION'"
for what in help version; do
  "${EMULATOR[@]}" "$PROGRAM" "--$what" >/dev/full 2>"$WORK/err"
  status=$?
  [ "$status" = 1 ] || fail "--$what to a full disk: status $status"
  [ "$(cat "$WORK/err")" = "password-generator-cli: cannot write the $what: No space left on device" ] ||
    fail "--$what to a full disk: wrong message"
done

# A closed pipe ends the program quietly with status 0, long before the count.
# Written to the end, the count at the longest length is 10 GB, minutes of
# work; the time limit is met only by stopping when the reader goes (status
# 124 is timeout's).
timeout 30 "${EMULATOR[@]}" "$PROGRAM" --count 10000000 --length 1024 2>"$WORK/err" |
  head -1 >"$WORK/out"
status=${PIPESTATUS[0]}
if [ "$status" = 124 ]; then
  fail "| head -1: still writing after 30 seconds"
elif [ "$status" != 0 ]; then
  fail "| head -1: status $status"
fi
[ ! -s "$WORK/err" ] || fail "| head -1: something on stderr"
[ "$(wc -l <"$WORK/out")" = 1 ] || fail "| head -1: no line"

# No random bytes from the kernel: status 1, one line on stderr, no password.
if [ -n "$NO_GETRANDOM" ]; then
  LD_PRELOAD=$NO_GETRANDOM ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 \
    "$PROGRAM" --count 3 >"$WORK/out" 2>"$WORK/err"
  status=$?
  [ "$status" = 1 ] || fail "no random bytes: status $status"
  [ ! -s "$WORK/out" ] || fail "no random bytes: a password on stdout"
  [ "$(cat "$WORK/err")" = "password-generator-cli: no fresh random bytes from the kernel: Function not implemented" ] ||
    fail "no random bytes: wrong message"
fi

[ "$failures" = 0 ] || exit 1
echo "all checks passed"
