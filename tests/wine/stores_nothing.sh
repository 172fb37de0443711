#!/usr/bin/env bash
# The program stores nothing. After a full session (Generate, Copy, About,
# close) the test's wine prefix holds no registry key the base prefix did not
# have but wine's own (named below), and the password read back from the
# clipboard is in nothing the program printed or left, neither as UTF-8 nor
# as UTF-16: not in the registry (strings or binary values), not in the
# users' folders of drive C, not in its output.
source "$(dirname "$0")/lib.sh"

start_display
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
# the services' RunServices key. They are named here; every other new key is
# the program's.
WINE_OWN='^\[Software\\\\Wine\\\\|^\[Software\\\\(Wow6432Node\\\\)?Microsoft\\\\Windows\\\\CurrentVersion\\\\RunServices\]$'
printf '%s\n' "$new_keys" | sed '/^$/d; s/^/   new key: /'
programs_keys=$(grep -vE "$WINE_OWN" <<<"$new_keys" | sed '/^$/d' || true)
[ -z "$programs_keys" ] || fail "the program left registry keys: $(tr '\n' ' ' <<<"$programs_keys")"
note "no registry key but wine's own"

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
note "the password, in UTF-8 or UTF-16, is in neither the registry, the users' folders nor the output"
