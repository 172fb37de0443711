#!/usr/bin/env bash
# The program stores nothing. A full session (Generate, Copy, About, close)
# runs on a session bus of its own, as on any desktop, with HOME, the XDG
# folders and TMPDIR pointed at empty folders, once with XDG_RUNTIME_DIR set
# and once without it (where Qt would make TMPDIR/runtime-USER);
# afterwards nothing may be in them but caches that system libraries keep of
# their own accord (listed below and named in the output), and the password
# read back from the clipboard appears in nothing the program printed or left.
# Services the bus starts for the program (a settings store, a keyring) write
# under the bus's own folders: nothing may appear there either once the
# program runs, and the password is looked for there and in the shared
# temporary folders too.
source "$(dirname "$0")/lib.sh"

# Caches system libraries create whoever calls them, relative to the user folder.
ALLOWED='^(cache/fontconfig(/.*)?|cache/mesa_shader_cache(/.*)?)$'


# search_for_password WHERE PATH...: fails if a file under PATH holds the
# password; a folder that cannot be searched fails too, as it proves nothing.
search_for_password() {
  local where=$1 status=0
  shift
  grep -rqF -D skip -- "$password" "$@" || status=$?
  case $status in
    0) fail "the password appears in a file under $where" ;;
    1) ;;
    *) fail "could not search $where for the password" ;;
  esac
}

# The bus, and whatever it starts, with every folder of its own under INFRA.
bus=$INFRA
mkdir -p "$bus/data" "$bus/state" "$bus/tmp"
started=$WORK/started

start_display
XDG_CONFIG_HOME=$bus/config XDG_DATA_HOME=$bus/data XDG_CACHE_HOME=$bus/cache \
  XDG_STATE_HOME=$bus/state TMPDIR=$bus/tmp start_session_bus
bus_files() { (cd "$bus" && find . ! -type s ! -type d | sort); }

for runtime in set unset; do
  user=$WORK/user-$runtime
  for d in home config data cache state runtime tmp; do mkdir -p "$user/$d"; done
  chmod 700 "$user/runtime"
  runtime_setting=(XDG_RUNTIME_DIR="$user/runtime")
  [ "$runtime" = set ] || runtime_setting=(-u XDG_RUNTIME_DIR)
  note "XDG_RUNTIME_DIR $runtime"
  bus_before=$(bus_files)
  touch "$started"
  start_program session "${runtime_setting[@]}" HOME="$user/home" XDG_CONFIG_HOME="$user/config" \
    XDG_DATA_HOME="$user/data" XDG_CACHE_HOME="$user/cache" XDG_STATE_HOME="$user/state" \
    TMPDIR="$user/tmp"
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

  bus_new=$(LC_ALL=C comm -13 <(LC_ALL=C sort <<<"$bus_before") <(bus_files | LC_ALL=C sort))
  [ -z "$bus_new" ] || fail "the session bus's folders gained: $(tr '\n' ' ' <<<"$bus_new")"
  note "nothing new in the session bus's folders"

  search_for_password "the program's output" "$WORK/session.out" "$WORK/session.err"
  search_for_password "the user's folders" "$user"
  search_for_password "the session bus's folders" "$bus"
  # Anyone's temporary folders: only files of ours written during the session.
  mapfile -t temporary < <(find /tmp /var/tmp /dev/shm -xdev -type f -user "$(id -u)" -newer "$started" \
    -readable -size -64M ! -path "$WORK/*" 2>/dev/null || true)
  # Other programs' files there may go while they are read: only a match counts.
  if ((${#temporary[@]} > 0)) && [ -n "$(grep -lsF -- "$password" "${temporary[@]}" || true)" ]; then
    fail "the password appears in a file in the temporary folders"
  fi
  note "the password is in none of the $(cat "$WORK/session.out" "$WORK/session.err" | wc -l) lines" \
    "printed, nor under the user's or the bus's folders, nor in ${#temporary[@]} new temporary files"
done
