#!/usr/bin/env bash
# The program stores nothing. After a full session (Generate, Copy, About,
# close) the test's wine prefix holds no registry key the base prefix did not
# have but wine's own, and the password read back from the clipboard is in
# nothing the program printed or left: not in the registry, not in the user's
# folders of drive C, not in its output.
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
printf '%s\n' "$new_keys" | sed '/^$/d; s/^/   new key: /'
grep -iE 'quorvane|password' <<<"$new_keys" && fail "the program left registry keys of its own"
note "no registry key of the program's own"

user_folder="$BASE_PREFIX/drive_c/users/$(id -un)"
for place in "$WORK"/prefix/*.reg "$WORK/main.out" "$WORK/main.err"; do
  grep -qF -- "$password" "$place" && fail "the password is in $(basename "$place")"
done
grep -rqF -- "$password" "$user_folder" && fail "the password is in the user's folders"
note "the password is in neither the registry, the user's folders nor the output"
