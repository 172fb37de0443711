#!/usr/bin/env bash
# The program stores nothing. After a full session (Generate, Copy, About,
# close) the test's wine prefix holds no registry key the base prefix did not
# have, and no value that the prefix did not hold before the program ran, but
# wine's own (named below); drive C has no file that is new or changed; and
# the password read back from the clipboard is in nothing the program printed
# or left, neither as UTF-8 nor as UTF-16: not in the registry (strings or
# binary values), not in drive C, not in its output.
source "$(dirname "$0")/lib.sh"

# The registry's values as lines "file|[key]|value", a value written over
# several lines joined into one, without the times wine stamps on keys.
registry_values() {
  local reg
  for reg in "$WINEPREFIX"/*.reg; do
    sed -e ':a' -e '/\\$/{N; s/\\\n *//; ba' -e '}' "$reg" |
      awk -v file="$(basename "$reg")" '
        /^\[/ { key = $0; sub(/\] [0-9]+$/, "]", key); next }
        /^#time=/ || /^$/ || /^;/ || /^WINE REGISTRY/ || /^#arch=/ { next }
        key != "" { print file "|" key "|" $0 }'
  done | LC_ALL=C sort
}
# Drive C's files with their sizes and times. The folder is the base
# prefix's, shared by the tests that run beside this one, which run the same
# program.
drive_files() {
  find "$BASE_PREFIX/drive_c/" -xdev ! -type d -printf '%P|%s|%T@\n' 2>/dev/null | LC_ALL=C sort
}

start_display
# As wineboot left the test's prefix: the server writes the registry as it stops.
stop_wine
wineserver -w 2>/dev/null || true
values_before=$(registry_values)
files_before=$(drive_files)
[ -n "$values_before" ] || fail "no values read from the registry of $WINEPREFIX"
# Started again as start_wine does, holding none of this shell's output.
wineserver -p </dev/null >/dev/null 2>&1
touch "$WORK/started"
open_main_window
generate
clip_reset
click "Copy to Clipboard"
wait_until "$WAIT" clip_differs_from "$CLIP_SENTINEL" || fail "Copy did not change the clipboard"
password=$(clip_get)
[ "$(char_count "$password")" -eq 15 ] || fail "the clipboard holds $(char_count "$password") characters"
keys F10 Down Return
probe box "Password Generator" "$WAIT" >/dev/null || fail "no About box"
probe press "Password Generator" OK
probe gone "Password Generator" "$WAIT" || fail "the About box stayed open"
close_window "$pid" "$wid"
# The server writes the registry as it stops.
stop_wine
[ "$WORK/prefix/user.reg" -nt "$WORK/started" ] || fail "wine's server did not write the registry"

keys_of() { grep -ho '^\[[^]]*\]' "$@" | LC_ALL=C sort -u; }
new_keys=$(LC_ALL=C comm -13 <(keys_of "$BASE_PREFIX"/*.reg) <(keys_of "$WORK"/prefix/*.reg))
# Keys wine makes of its own as wineboot refreshes the test's prefix, whatever
# the program: its own settings under Software\Wine (the menu builder's) and
# the services' RunServices key; and the display adapter's class key, whose
# driver date wine's display driver writes again on every new display. They
# are named here; every other new key or value is the program's.
WINE_OWN='^\[Software\\\\Wine\\\\|^\[Software\\\\(Wow6432Node\\\\)?Microsoft\\\\Windows\\\\CurrentVersion\\\\RunServices\]$'
WINE_OWN+='|^\[System\\\\CurrentControlSet\\\\Control\\\\Class\\\\[{]4D36E968-E325-11CE-BFC1-08002BE10318[}]\\\\'
printf '%s\n' "$new_keys" | sed '/^$/d; s/^/   new key: /'
programs_keys=$(grep -vE "$WINE_OWN" <<<"$new_keys" | sed '/^$/d' || true)
[ -z "$programs_keys" ] || fail "the program left registry keys: $(tr '\n' ' ' <<<"$programs_keys")"
note "no registry key but wine's own"

wineserver -w 2>/dev/null || true
new_values=$(LC_ALL=C comm -13 <(echo "$values_before") <(registry_values) | sed '/^$/d')
# Named without their data, which might be the password.
value_names() { sed '/^$/d; s/=.*//'; }
value_names <<<"$new_values" | sed 's/^/   new or changed value: /'
programs_values=$(OWN=$WINE_OWN awk -F'|' '$2 !~ ENVIRON["OWN"]' <<<"$new_values" | sed '/^$/d' || true)
[ -z "$programs_values" ] ||
  fail "the program left registry values: $(value_names <<<"$programs_values" | tr '\n' ' ')"
note "no registry value new or changed but under wine's own keys"

new_files=$(LC_ALL=C comm -13 <(echo "$files_before") <(drive_files) | cut -d'|' -f1 | sed '/^$/d')
[ -z "$new_files" ] || fail "drive C has new or changed files: $(tr '\n' ' ' <<<"$new_files")"
note "no file new or changed in drive C ($(wc -l <<<"$files_before") files)"

# The password's bytes as a Perl pattern (\xNN...) and as a registry hex list
# (nn,nn,...), in UTF-8 and in UTF-16LE, a Win32 program's own encoding.
bytes_of() { printf '%s' "$password" | iconv -f UTF-8 -t "$1" | od -An -tx1 -v | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }
utf8=$(bytes_of UTF-8)
utf16=$(bytes_of UTF-16LE)
pattern="\\x${utf8// /\\x}|\\x${utf16// /\\x}"
hex_lists=("${utf8// /,}" "${utf16// /,}")

# search PLACE...: fails if a file there holds the password in either
# encoding; a place that cannot be searched fails too, as it proves nothing.
search() {
  local status=0
  LC_ALL=C grep -raqP -D skip -- "$pattern" "$@" || status=$?
  case $status in
    0) fail "the password is in $*" ;;
    1) ;;
    *) fail "could not search $* for the password" ;;
  esac
}

for place in "$WORK"/prefix/*.reg "$WORK/main.out" "$WORK/main.err"; do
  search "$place"
done
# A binary value is written as hex:nn,nn,... over lines that end in a
# backslash: joined, its bytes are one list.
for reg in "$WORK"/prefix/*.reg; do
  joined=$(sed -e ':a' -e '/\\$/{N; s/\\\n *//; ba' -e '}' "$reg")
  for list in "${hex_lists[@]}"; do
    ! grep -qF -- "$list" <<<"$joined" || fail "the password is in a binary value in $(basename "$reg")"
  done
done
users="$BASE_PREFIX/drive_c/users"
[ -d "$users/$(id -un)" ] || fail "there is no user's folder $users/$(id -un) to search"
search "$users"
# The rest of drive C, the files that changed since the session began.
mapfile -t changed < <(find "$BASE_PREFIX/drive_c/" -xdev -type f -newer "$WORK/started" 2>/dev/null)
((${#changed[@]} == 0)) || search "${changed[@]}"
note "the password, in UTF-8 or UTF-16, is in neither the registry, drive C nor the output"
