#!/usr/bin/env bash
# Without a session bus (a bare X session, a window manager without a
# desktop) the program starts no bus of its own: a full session (Generate,
# Copy, close) leaves no process behind and nothing in the user's folders.
# libdbus would otherwise start one (dbus-launch, then dbus-daemon) that
# outlives the window and writes ~/.dbus and XDG_RUNTIME_DIR/dbus-1.
source "$(dirname "$0")/lib.sh"

# Caches system libraries create whoever calls them, relative to the user folder.
ALLOWED='^(cache/fontconfig(/.*)?|cache/mesa_shader_cache(/.*)?)$'

user=$WORK/user
for d in home config data cache state runtime tmp; do mkdir -p "$user/$d"; done
chmod 700 "$user/runtime"

start_display
start_program nobus -u DBUS_SESSION_BUS_ADDRESS -u SESSION_MANAGER HOME="$user/home" \
  XDG_CONFIG_HOME="$user/config" XDG_DATA_HOME="$user/data" XDG_CACHE_HOME="$user/cache" \
  XDG_STATE_HOME="$user/state" XDG_RUNTIME_DIR="$user/runtime" TMPDIR="$user/tmp"
pid=$LAST_PID
wait_main_window "$pid"
wid=$WID

keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space Tab
clip_after space
[ "$(char_count "$CLIP")" -eq 15 ] || fail "Copy gave no 15-character password"
close_window "$pid" "$wid"
note "session without a bus done: Generate, Copy, close"

# Whatever the program started carries this run's mark, also a daemon that
# left its parent.
mapfile -t found < <(marked_processes)
left=""
for p in "${found[@]}"; do
  [[ " ${PIDS[*]} " == *" $p "* ]] && continue # the display and the window manager
  left+="$(tr '\0' ' ' <"/proc/$p/cmdline" 2>/dev/null); "
done
[ -z "$left" ] || fail "processes left behind: $left"
note "no process left behind"

created=$(cd "$user" && find . -mindepth 1 | sed 's|^\./||' | sort)
kept=$(grep -Ev "$ALLOWED" <<<"$created" | grep -Ev '^(home|config|data|cache|state|runtime|tmp)$' || true)
[ -z "$kept" ] || fail "the program left: $(tr '\n' ' ' <<<"$kept")"
note "nothing left in the user's folders"
if grep -qv '^$' "$WORK/nobus.err"; then
  note "the program said: $(head -c 300 "$WORK/nobus.err" | tr '\n' ' ')"
fi
