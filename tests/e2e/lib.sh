# Shared by the end-to-end tests, sourced by each of them. Gives a private X
# display (Xvfb, no TCP) with openbox, starts the program as a separate process
# and drives it from outside only, with xdotool, xclip and xprop.
#
# The test scripts take the program's path as their first argument; CMake
# passes the rest through the environment:
#   PG_E2E_VERSION    the version the title must carry
#   PG_E2E_ARTIFACTS  where screenshots are kept
# Passwords read back from the clipboard are compared, counted and classified
# here, never printed.

set -euo pipefail

PROGRAM=${1:?usage: $0 <path of password-generator>}
VERSION=${PG_E2E_VERSION:?}
ARTIFACTS=${PG_E2E_ARTIFACTS:-$PWD/artifacts}
TITLE="Password Generator version $VERSION"
TITLE_RE="^Password Generator version ${VERSION//./\\.}\$"
SCREEN_W=1280
SCREEN_H=1024
# One wait's limit, also for the display and buses to start. A sanitizer
# build starts several times slower than Release, and a busy machine slower still.
WAIT=${PG_E2E_WAIT:-30}

for tool in Xvfb openbox xdotool xclip xprop xwininfo xmessage import compare iconv; do
  command -v "$tool" >/dev/null || {
    echo "FAIL: $tool is missing (scripts/install-deps installs it)" >&2
    exit 1
  }
done

mkdir -p "$ARTIFACTS"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/pg-e2e.XXXXXX")
PIDS=()
# Every process this test starts inherits the mark, also those that leave
# their parent (services a bus starts for itself), so that none outlives it.
export PG_E2E_RUN="pg-e2e-$$-$RANDOM$RANDOM"
# Folders of the helpers' own (sockets, settings, caches), never the user's.
INFRA=$WORK/infra
mkdir -p "$INFRA/home" "$INFRA/config" "$INFRA/cache" "$INFRA/runtime"
chmod 700 "$INFRA/runtime"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
note() { echo "-- $*"; }

# Processes other than this shell that carry this run's mark. Read with
# builtins only, so that no helper of the search finds itself.
marked_processes() {
  local dir pid
  for dir in /proc/[0-9]*; do
    pid=${dir#/proc/}
    [ "$pid" = "$$" ] || [ "$pid" = "$BASHPID" ] && continue
    if carries_mark "$pid"; then echo "$pid"; fi
  done
}

# carries_mark PID: the process carries this run's mark.
carries_mark() {
  local entry
  while IFS= read -r -d '' entry; do
    [ "$entry" = "PG_E2E_RUN=$PG_E2E_RUN" ] && return 0
  done 2>/dev/null <"/proc/$1/environ"
  return 1
}

# stop_processes PID...: TERM, a moment's grace, then KILL, to those that
# still carry the mark. Process numbers come round again (often after 32768),
# so one of ours that ended long ago may have handed its number on to another
# program, such as another test's X server.
stop_processes() {
  local pid ours=()
  for pid in "$@"; do
    if carries_mark "$pid"; then ours+=("$pid"); fi
  done
  for pid in "${ours[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${ours[@]}"; do
    for _ in $(seq 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    if carries_mark "$pid"; then kill -9 "$pid" 2>/dev/null || true; fi
  done
}

cleanup() {
  local rc=$?
  trap - EXIT
  stop_processes "${PIDS[@]}"
  local left
  mapfile -t left < <(marked_processes)
  [ ${#left[@]} -eq 0 ] || stop_processes "${left[@]}"
  if [ "$rc" -ne 0 ]; then
    # What the program said helps with a failure; it never holds a password,
    # which the stores-nothing test checks.
    local f
    for f in "$WORK"/*.err; do
      [ -s "$f" ] && { echo "== $(basename "$f")"; tail -n 30 "$f"; } >&2
    done
  fi
  rm -rf "$WORK"
  exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# wait_until SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds.
# COMMAND's arguments are expanded once, so conditions are functions.
wait_until() {
  local limit=$1
  shift
  local deadline=$((SECONDS + limit))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

probe_shown() { [ -n "$(xdotool search --onlyvisible --classname pg-probe 2>/dev/null)" ]; }
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wm_up_or_gone() { wm_running || ! kill -0 "$1" 2>/dev/null; }

# Starts Xvfb on a display number it picks itself, then openbox, which the
# window needs for activation and focus. Exports DISPLAY.
start_display() {
  local infra=$INFRA
  Xvfb -displayfd 3 -screen 0 "${SCREEN_W}x${SCREEN_H}x24" -nolisten tcp \
    3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
  PIDS+=($!)
  wait_until "$WAIT" grep -qs '[0-9]' "$WORK/display" || fail "Xvfb did not start"
  export DISPLAY=":$(tr -dc 0-9 <"$WORK/display")"
  # On a loaded machine openbox now and then gives up at once, failing to open
  # a display that is there: a second try is what a user would do.
  local wm attempt
  for attempt in 1 2 3; do
    HOME=$infra/home XDG_CONFIG_HOME=$infra/config XDG_CACHE_HOME=$infra/cache \
      XDG_RUNTIME_DIR=$infra/runtime openbox --sm-disable >>"$WORK/openbox.log" 2>&1 &
    wm=$!
    PIDS+=("$wm")
    wait_until "$WAIT" wm_up_or_gone "$wm" || break
    wm_running && break
    echo "openbox ended at start (try $attempt)" >>"$WORK/openbox.log"
  done
  wm_running ||
    fail "openbox did not start; it said: $(tail -n 5 "$WORK/openbox.log" 2>/dev/null | tr '\n' ' ')"
  # openbox announces itself before it manages windows, and a window mapped
  # in between is never shown. A small window that does get shown proves it
  # ready.
  local probe shown=no
  for _ in $(seq 10); do
    xmessage -name pg-probe -geometry +0+0 probe >/dev/null 2>&1 &
    probe=$!
    wait_until 3 probe_shown && shown=yes
    kill "$probe" 2>/dev/null || true
    wait "$probe" 2>/dev/null || true
    [ "$shown" = no ] || break
  done
  [ "$shown" = yes ] || fail "openbox shows no window"
  # Park the pointer where it hovers over nothing of the window.
  xdotool mousemove 0 0
}

# needs TOOL...: fails unless each tool is there.
needs() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps installs it)"
  done
}

bus_has_name() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

# A private D-Bus session bus, as every desktop session has one; nothing of
# the machine's own session is used (CI has none). Without one, libdbus may
# start a bus of its own for the program (dbus-launch), with files in its
# home. Exports DBUS_SESSION_BUS_ADDRESS.
start_session_bus() {
  needs dbus-daemon
  HOME=$INFRA/home XDG_RUNTIME_DIR=$INFRA/runtime \
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$WORK/session-bus" \
    >"$WORK/dbus.log" 2>&1 &
  PIDS+=($!)
  wait_until "$WAIT" grep -qs . "$WORK/session-bus" || fail "the session bus did not start"
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$WORK/session-bus")
  export DBUS_SESSION_BUS_ADDRESS
}

# A private session bus and, on it, the accessibility bus of at-spi2-core,
# which a screen reader and the program's Qt meet on.
ATSPI_BUS_LAUNCHER=${PG_E2E_ATSPI_BUS_LAUNCHER:-/usr/libexec/at-spi-bus-launcher}
start_accessibility_bus() {
  needs dbus-send
  [ -x "$ATSPI_BUS_LAUNCHER" ] || fail "$ATSPI_BUS_LAUNCHER is missing (at-spi2-core)"
  export XDG_RUNTIME_DIR=$INFRA/runtime
  start_session_bus
  HOME=$INFRA/home XDG_CONFIG_HOME=$INFRA/config XDG_CACHE_HOME=$INFRA/cache \
    "$ATSPI_BUS_LAUNCHER" >"$WORK/at-spi.log" 2>&1 &
  PIDS+=($!)
  wait_until "$WAIT" bus_has_name org.a11y.Bus || fail "the accessibility bus did not start"
}

# Headless weston with a seat that has a keyboard (the module built beside
# these tests) and the debug protocol that weston-screenshooter needs. Sets
# WAYLAND_NAME, the socket the program is to use.
start_weston() {
  local seat_module=${1:?path of the keyboard seat module}
  needs weston
  export XDG_RUNTIME_DIR=$INFRA/runtime
  WAYLAND_NAME=pg-e2e-$$
  HOME=$INFRA/home XDG_CONFIG_HOME=$INFRA/config XDG_CACHE_HOME=$INFRA/cache \
    weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_NAME" --debug \
    --width="$SCREEN_W" --height="$SCREEN_H" --idle-time=0 --no-config \
    --modules="$seat_module" >"$WORK/weston.log" 2>&1 &
  PIDS+=($!)
  wait_until "$WAIT" test -S "$XDG_RUNTIME_DIR/$WAYLAND_NAME" || fail "weston did not start"
}

# wayland_shot NAME: the compositor's whole output into the artefacts folder.
wayland_shot() {
  local dir=$WORK/shots
  mkdir -p "$dir"
  rm -f "$dir"/*.png
  (cd "$dir" && WAYLAND_DISPLAY=$WAYLAND_NAME weston-screenshooter) >/dev/null 2>&1 ||
    fail "weston-screenshooter failed"
  mv "$dir"/*.png "$ARTIFACTS/$1.png"
}

# The program's own environment. In a sanitizer build the leak checker stays
# on; tests/lsan.supp names the system libraries whose process-lifetime data
# it would otherwise report as leaks (and turn exit code 0 into 1).
LSAN_SUPPRESSIONS=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/lsan.supp
program_env() {
  echo "ASAN_OPTIONS=${PG_E2E_ASAN_OPTIONS:-detect_leaks=1}"
  echo "LSAN_OPTIONS=suppressions=$LSAN_SUPPRESSIONS:print_suppressions=0"
}

# start_program NAME [env options and VAR=value...]: starts the program in the background
# with its output in $WORK/NAME.out and .err; sets LAST_PID. It runs on this
# test's X display unless the caller names another platform: one inherited
# from the caller's desktop (wayland, offscreen) would show no window here.
start_program() {
  local name=$1
  shift
  local settings
  mapfile -t settings < <(program_env)
  # Set for env rather than given to it, so that env's options may come first.
  QT_QPA_PLATFORM=xcb env "$@" "${settings[@]}" "$PROGRAM" >"$WORK/$name.out" 2>"$WORK/$name.err" &
  LAST_PID=$!
  PIDS+=("$LAST_PID")
}

# Visible windows of process PID whose name matches the regular expression.
windows_of() { xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null || true; }

# wait_window PID REGEX: waits until PID maps a window of that name; sets WID.
wait_window() {
  local pid=$1 re=$2 deadline=$((SECONDS + WAIT))
  while :; do
    WID=$(windows_of "$pid" "$re" | head -n1)
    [ -n "$WID" ] && return 0
    kill -0 "$pid" 2>/dev/null || fail "the program ended before a window '$re' appeared"
    ((SECONDS < deadline)) || fail "no window '$re' within ${WAIT}s"
    sleep 0.05
  done
}

no_window() { [ -z "$(windows_of "$1" "$2")" ]; }

# wait_no_window PID REGEX: waits until no visible window of that name is left.
wait_no_window() {
  local pid=$1 re=$2
  wait_until "$WAIT" no_window "$pid" "$re" || fail "window '$re' is still shown"
}

is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

wait_active() {
  wait_until "$WAIT" is_active "$1" || fail "window $1 did not become active"
}

# The main window of PID, shown and active with its final title; sets WID.
wait_main_window() {
  wait_window "$1" "$TITLE_RE"
  wait_active "$WID"
  local name
  name=$(xdotool getwindowname "$WID")
  [ "$name" = "$TITLE" ] || fail "title is '$name', not '$TITLE'"
}

# Starts the program on the display and waits for its main window, active and
# titled: sets pid and wid.
open_main_window() {
  start_program main
  pid=$LAST_PID
  wait_main_window "$pid"
  wid=$WID
}

# The geometry of a window's client area on the screen: sets GX GY GW GH.
client_geometry() {
  local info
  info=$(xwininfo -id "$1")
  GX=$(awk -F: '/Absolute upper-left X/ {print $2+0}' <<<"$info")
  GY=$(awk -F: '/Absolute upper-left Y/ {print $2+0}' <<<"$info")
  GW=$(awk -F: '/^ *Width/ {print $2+0}' <<<"$info")
  GH=$(awk -F: '/^ *Height/ {print $2+0}' <<<"$info")
}

# expect_client_area WID: X's client window is the form's 535 x 293 with a
# menu bar above it; sets MENU_H to the menu bar's height.
expect_client_area() {
  client_geometry "$1"
  MENU_H=$((GH - 293))
  [ "$GW" -eq 535 ] || fail "client width $GW, not 535"
  ((MENU_H >= 15 && MENU_H <= 40)) || fail "client height $GH leaves no room for 293 under a menu bar"
  note "client area 535 x 293 under a ${MENU_H}-pixel menu bar"
}

# make_stub_opener: an xdg-open in $WORK/bin (for the front of PATH) that
# records the arguments it receives in $WORK/opener.log.
make_stub_opener() {
  mkdir -p "$WORK/bin"
  cat >"$WORK/bin/xdg-open" <<STUB
#!/bin/sh
{ echo "\$#"; for a in "\$@"; do printf '%s\n' "\$a"; done; } >"$WORK/opener.tmp"
mv "$WORK/opener.tmp" "$WORK/opener.log"
STUB
  chmod +x "$WORK/bin/xdg-open"
}

# expect_opened URL: the stub opener was started, with URL as its one argument.
expect_opened() {
  local count first
  wait_until "$WAIT" test -s "$WORK/opener.log" || fail "the opener was not started"
  {
    read -r count
    read -r first
  } <"$WORK/opener.log"
  [ "$count" = 1 ] || fail "the opener received $count arguments: $(tail -n +2 "$WORK/opener.log" | tr '\n' ' ')"
  [ "$first" = "$1" ] || fail "the opener received '$first', not '$1'"
  note "xdg-open received the one argument '$first'"
}

title_of() { xdotool getwindowname "$1" 2>/dev/null || true; }

keys() { xdotool key --delay 30 "$@"; }

# Types text into the focused control; xdotool types it key by key.
type_text() { xdotool type --delay 30 -- "$1"; }

clip_set() { printf '%s' "$1" | xclip -selection clipboard -i 2>/dev/null; }
clip_get() { xclip -o -selection clipboard 2>/dev/null || true; }
clip_differs_from() { [ "$(clip_get)" != "$1" ]; }
clip_holds() { [ "$(clip_get)" = "$1" ]; }

# Hands the clipboard to a sentinel owned by xclip, so that any later change
# made by the program is seen. Waits until the sentinel is really there.
clip_reset() {
  CLIP_SENTINEL="sentinel-$RANDOM$RANDOM"
  clip_set "$CLIP_SENTINEL"
  wait_until 5 clip_holds "$CLIP_SENTINEL" || fail "xclip did not take the clipboard"
}

# clip_after KEYS...: resets the clipboard, presses KEYS and waits until the
# program has put something there; the text is left in CLIP.
clip_after() {
  clip_reset
  keys "$@"
  wait_until "$WAIT" clip_differs_from "$CLIP_SENTINEL" || fail "the clipboard did not change after: $*"
  CLIP=$(clip_get)
}

# Code points of a text, counted in UTF-8.
char_count() { printf '%s' "$1" | LC_ALL=C.UTF-8 wc -m | tr -d ' '; }
valid_utf8() { printf '%s' "$1" | iconv -f UTF-8 -t UTF-8 >/dev/null 2>&1; }

# The visible windows of PID (for "nothing else appeared").
visible_windows() { xdotool search --all --onlyvisible --pid "$1" 2>/dev/null | sort || true; }

more_windows_than() { [ "$(visible_windows "$1" | wc -l)" -gt "$2" ]; }

# Opens Help and chooses its N-th item with the keyboard, as a user would
# after clicking the menu bar's only entry.
choose_help_item() {
  local pid=$1 wid=$2 n=$3 before
  before=$(visible_windows "$pid" | wc -l)
  client_geometry "$wid"
  xdotool mousemove $((GX + 20)) $((GY + 10)) click 1
  wait_until "$WAIT" more_windows_than "$pid" "$before" ||
    fail "the Help menu did not open"
  local k
  for k in $(seq "$n"); do keys Down; done
  keys Return
  xdotool mousemove 0 0
}

# po_translation LANG TEXT: po/LANG.po's translation of TEXT (plain words and
# %N only); empty when it has none.
po_translation() {
  local po
  po=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../po" && pwd)/$1.po
  msggrep --no-wrap -K -E -e "^$2\$" "$po" | sed -n 's/^msgstr "\(..*\)"$/\1/p'
}

# translated_title LANG: the main window's title in that language.
translated_title() {
  local name pattern
  name=$(po_translation "$1" "Password Generator")
  pattern=$(po_translation "$1" "%1 version %2")
  [ -n "$name" ] && [ -n "$pattern" ] || return 1
  pattern=${pattern//%1/$name}
  # Where the language runs right to left the version is one isolated
  # left-to-right run (U+2066 ... U+2069).
  local version=$VERSION
  case $1 in ar* | fa* | he*) version=$'\u2066'$VERSION$'\u2069' ;; esac
  echo "${pattern//%2/$version}"
}

# Screenshot of the whole screen into the artefacts folder.
shot() { import -display "$DISPLAY" -window root "$ARTIFACTS/$1.png"; }

# The window's own pixels, for comparing before and after.
window_pixels() { import -display "$DISPLAY" -window "$1" "$2"; }

# Bash reaps its background children as they end, so no zombie answers here.
proc_gone() { ! kill -0 "$1" 2>/dev/null; }

# wait_exit PID: waits for the process to end; sets EXIT_CODE.
wait_exit() {
  local pid=$1
  wait_until "$WAIT" proc_gone "$pid" || fail "process $pid did not end"
  EXIT_CODE=0
  wait "$pid" || EXIT_CODE=$?
}

# Closes the window as a user does, with Alt+F4 through the window manager,
# and expects exit code 0.
close_window() {
  local pid=$1 wid=$2
  xdotool windowactivate "$wid" 2>/dev/null || true
  wait_active "$wid"
  keys alt+F4
  # Right after the window's first activation, openbox and Qt now and then
  # lose an Alt+F4 (about one start in ten here, never after half a second);
  # a person presses it again, and so does the test, once.
  if ! wait_until 3 proc_gone "$pid"; then
    note "Alt+F4 was lost right after start; pressing it again"
    xdotool windowactivate "$wid" 2>/dev/null || true
    keys alt+F4
  fi
  wait_exit "$pid"
  [ "$EXIT_CODE" -eq 0 ] || fail "closing the window ended the program with exit code $EXIT_CODE"
}

# Another system's way to run the program (tests/wine/wine.sh: under
# wine), replacing some of the functions above.
if [ -n "${PG_E2E_PLATFORM_LIB:-}" ]; then
  source "$PG_E2E_PLATFORM_LIB"
fi
