#!/usr/bin/env bash
# Without a session bus (a bare X session, a window manager without a
# desktop) the program starts no bus of its own: a full session (Generate,
# Copy, close) leaves no process behind and nothing in the user's folders.
# libdbus would otherwise start one (dbus-launch, then dbus-daemon) that
# outlives the window and writes ~/.dbus and XDG_RUNTIME_DIR/dbus-1.
# A control first shows that here it would: an unaddressed client of the
# session bus, in the same surroundings, leaves such a bus behind.
source "$(dirname "$0")/lib.sh"
# Without dbus-launch libdbus starts no bus at all, and the test would pass
# with the program's guard gone.
needs dbus-launch dbus-send

# Caches system libraries create whoever calls them, relative to the user folder.
ALLOWED='^(cache/fontconfig(/.*)?|cache/mesa_shader_cache(/.*)?)$'

user=$WORK/user
for d in home config data cache state runtime tmp; do mkdir -p "$user/$d"; done
chmod 700 "$user/runtime"

start_display

# new_processes: the processes of this run that the test did not start itself.
new_processes() {
  local p
  for p in $(marked_processes); do
    [[ " ${PIDS[*]} " == *" $p "* ]] || echo "$p"
  done
}
control=$WORK/control
for d in home runtime; do mkdir -p "$control/$d"; done
chmod 700 "$control/runtime"
env -u DBUS_SESSION_BUS_ADDRESS -u SESSION_MANAGER HOME="$control/home" \
  XDG_RUNTIME_DIR="$control/runtime" dbus-send --session --print-reply --dest=org.freedesktop.DBus \
  /org/freedesktop/DBus org.freedesktop.DBus.ListNames >"$WORK/control.out" 2>&1 || true
mapfile -t started < <(new_processes)
daemons=""
for p in "${started[@]}"; do
  [[ "$(tr '\0' ' ' <"/proc/$p/cmdline" 2>/dev/null)" == *dbus-daemon* ]] && daemons+="$p "
done
[ -n "$daemons" ] ||
  fail "control: a client without a bus address started no bus here, so the test could not" \
    "see the program start one: $(head -c 300 "$WORK/control.out")"
note "control: an unaddressed client left a bus behind (process $daemons)"
stop_processes "${started[@]}"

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
