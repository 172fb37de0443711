#!/usr/bin/env bash
# The program stores nothing. A full session (Generate, Copy, About, close)
# runs on a session bus of its own, as on any desktop, with HOME, the XDG
# folders and TMPDIR pointed at empty folders;
# afterwards nothing may be in them but caches that system libraries keep of
# their own accord (listed below and named in the output), and the password
# read back from the clipboard appears in nothing the program printed or left.
source "$(dirname "$0")/lib.sh"

# Caches system libraries create whoever calls them, relative to the user folder.
ALLOWED='^(cache/fontconfig(/.*)?|cache/mesa_shader_cache(/.*)?)$'

user=$WORK/user
for d in home config data cache state runtime tmp; do mkdir -p "$user/$d"; done
chmod 700 "$user/runtime"

start_display
start_session_bus
start_program session HOME="$user/home" XDG_CONFIG_HOME="$user/config" \
  XDG_DATA_HOME="$user/data" XDG_CACHE_HOME="$user/cache" XDG_STATE_HOME="$user/state" \
  XDG_RUNTIME_DIR="$user/runtime" TMPDIR="$user/tmp"
pid=$LAST_PID
wait_main_window "$pid"
wid=$WID

keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space Tab
clip_after space
password=$CLIP
[ "$(char_count "$password")" -eq 15 ] || fail "no password to look for"
choose_help_item "$pid" "$wid" 1
wait_window "$pid" '^Password Generator$'
keys Escape
wait_no_window "$pid" '^Password Generator$'
close_window "$pid" "$wid"
note "session done: Generate, Copy, About, close"

created=$(cd "$user" && find . -mindepth 1 | sed 's|^\./||' | sort)
kept=$(grep -Ev "$ALLOWED" <<<"$created" | grep -Ev '^(home|config|data|cache|state|runtime|tmp)$' || true)
[ -z "$kept" ] || fail "the program left: $(tr '\n' ' ' <<<"$kept")"
excepted=$(grep -E "$ALLOWED" <<<"$created" | cut -d/ -f1-2 | sort -u | tr '\n' ' ' || true)
note "nothing stored; system caches only: ${excepted:-none}"

for f in "$WORK/session.out" "$WORK/session.err"; do
  if grep -qF -- "$password" "$f"; then fail "the password appears in $(basename "$f")"; fi
done
if grep -rqF -- "$password" "$user"; then fail "the password appears in a file under the user's folders"; fi
note "the password is in none of the $(cat "$WORK/session.out" "$WORK/session.err" | wc -l) lines printed nor in the caches"
