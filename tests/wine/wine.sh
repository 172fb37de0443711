# Runs the end-to-end tests' program under wine: sourced by tests/e2e/lib.sh
# when PG_E2E_PLATFORM_LIB names it (tests/wine/lib.sh does so), after its
# own functions, some of which it replaces. The display, window manager, keys
# and clipboard stay lib.sh's; the program runs under wine on the test's own
# display, with a wine server of its own. The probe, a small Windows program
# under the same wine, reads and drives its controls with window messages and
# names them as a screen reader does.
#
# Besides lib.sh's settings, CMake passes:
#   PG_WINE_PROBE   the probe's path
#   WINEPREFIX      a prefix made by wineboot, with its registry saved
#                   (scripts/windows makes build/wine-prefix)
# Passwords are read through the probe's "secret" and "same", never printed.

PROBE=${PG_WINE_PROBE:?path of the probe}
BASE_PREFIX=${WINEPREFIX:?a wine prefix made by wineboot (scripts/windows sets it)}
export WINEDEBUG=-all
# The pool at start: the generator's sets in their order.
POOL='abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789$@&#!+%.,;-='

for tool in wine wineserver; do needs "$tool"; done
[ -f "$BASE_PREFIX/system.reg" ] ||
  fail "$BASE_PREFIX has no saved registry (wineserver writes it when it stops)"

# The test's own prefix: the registry copied, everything else shared. A
# prefix has a server of its own, whose desktop and clipboard then belong to
# this test's display; tests running side by side see neither each other's
# windows nor each other's clipboard.
start_wine() {
  local prefix=$WORK/prefix
  mkdir -p "$prefix/dosdevices"
  cp -p "$BASE_PREFIX"/*.reg "$BASE_PREFIX/.update-timestamp" "$prefix/"
  cp -P "$BASE_PREFIX"/dosdevices/* "$prefix/dosdevices/"
  ln -s "$BASE_PREFIX/drive_c" "$prefix/drive_c"
  export WINEPREFIX=$prefix
  # The server and the services wineboot starts would hold CTest's output
  # pipe open long after the test ends.
  wineserver -p </dev/null >/dev/null 2>&1
  wine wineboot </dev/null >/dev/null 2>&1 || fail "wineboot failed in the test's prefix"
}

# The display, then wine on it: wine's desktop belongs to the display its
# server started on.
eval "x_$(declare -f start_display)"
start_display() {
  x_start_display
  start_wine
}

# The application's own window holds the task-bar entry under the
# application title (task_bar.sh); it has no area, which X makes 1 x 1, and
# is none of the windows a user sees: the searches pass it by, as the probe's.
eval "x_$(declare -f windows_of)"
windows_of() {
  local w
  for w in $(x_windows_of "$@"); do
    if ! xwininfo -id "$w" 2>/dev/null |
      awk '/^ *Width: 1$/ { w = 1 } /^ *Height: 1$/ { h = 1 } END { exit !(w && h) }'; then
      echo "$w"
    fi
  done
}

# The locales a language's user runs in, made from Debian's locale sources
# into a folder of the build's own (LOCPATH), once: the system's locales stay
# as they are. wine takes the user's language from the locale.
LOCALES=${PG_WINE_LOCALES:-$WORK/locales}
I18N=/usr/share/i18n/locales

# locale_for LANG: the locale of the catalog LANG's users ("de" gives
# de_DE.UTF-8, "uk" uk_UA.UTF-8, "pt_BR" itself, "en" en_US.UTF-8).
locale_for() {
  local lang=$1 base
  [ "$lang" = en ] && lang=en_US
  if [ -f "$I18N/$lang" ]; then
    base=$lang
  elif [ -f "$I18N/${lang}_${lang^^}" ]; then
    base=${lang}_${lang^^}
  else
    base=$(find "$I18N" -maxdepth 1 -name "${lang}_[A-Z][A-Z]" -printf '%f\n' | sort | head -n 1)
  fi
  [ -n "$base" ] || fail "no locale in $I18N for the language '$1' (the package locales has them)"
  echo "$base.UTF-8"
}

# make_locale LOCALE: compiles it into $LOCALES unless it is there. Tests
# side by side may make the same one: each makes its own, the first to finish
# keeps it.
make_locale() {
  local locale=$1
  [ -d "$LOCALES/$locale" ] && return 0
  mkdir -p "$LOCALES"
  local made=$LOCALES/.$locale.$$
  # localedef warns (and says so in its status) about details of some
  # sources; what counts is that the locale is made.
  localedef -i "${locale%.UTF-8}" -f UTF-8 "$made" >"$WORK/localedef.log" 2>&1 || true
  [ -f "$made/LC_CTYPE" ] || fail "localedef could not make $locale: $(tail -n 3 "$WORK/localedef.log")"
  mv -T "$made" "$LOCALES/$locale" 2>/dev/null || rm -rf "$made"
}

# use_language LANG: the programs started from here on run in the locale of
# the catalog LANG's users, from which wine takes the user's language (each
# process its own, with the server left as it is).
use_language() {
  local locale
  locale=$(locale_for "$1")
  make_locale "$locale"
  unset LANGUAGE LC_MESSAGES LANG
  export LOCPATH=$LOCALES
  # This shell cannot take the locale (glibc read LOCPATH when it started)
  # and says so; its programs can.
  export LC_ALL=$locale 2>/dev/null
}

stop_wine() {
  [ "${WINEPREFIX:-}" = "$WORK/prefix" ] && wineserver -k >/dev/null 2>&1
  return 0
}

# The server first, so that no program of this test is left for lib.sh's
# cleanup to find; then lib.sh's own cleanup, with the test's status.
wine_cleanup() {
  local rc=$?
  # Under set -e the status restored below would end the shell here.
  set +e
  stop_wine
  (exit "$rc")
  cleanup
}
trap wine_cleanup EXIT

probe() {
  local status=0
  wine "$PROBE" "$@" || status=$?
  # A probe that could not start says nothing of its own: say how it ended.
  ((status == 0)) || echo "probe $1: ended with status $status" >&2
  return "$status"
}

# start_program NAME [env options and VAR=value...]: starts the program under
# wine with its output in $WORK/NAME.out and .err; sets LAST_PID (wine's,
# which ends with the program and gives its exit code).
start_program() {
  local name=$1
  shift
  env "$@" wine "$PROGRAM" </dev/null >"$WORK/$name.out" 2>"$WORK/$name.err" &
  LAST_PID=$!
  PIDS+=("$LAST_PID")
}

# Starts the program and waits for its main window, active and titled with
# the version: sets pid and wid (the X window).
open_main_window() {
  start_program main
  pid=$LAST_PID
  probe wait "$TITLE" "$WAIT" || fail "no window titled '$TITLE'"
  wait_main_window "$pid"
  wid=$WID
}

# expect_state NAME STATE: the probe reports the control NAME so.
expect_state() {
  local got
  got=$(probe state "$TITLE" "$1") || fail "the probe found no control '$1'"
  [ "$got" = "$2" ] || fail "'$1' is '$got', not '$2'"
}

# click NAME: a mouse click in the middle of the control, through X as a user's.
click() {
  local x y
  read -r x y < <(probe where "$TITLE" "$1") || fail "the probe found no control '$1'"
  xdotool mousemove "$x" "$y" click 1 mousemove 0 0
}

# The result field's text as the probe sees it: "length=N distinct=N pool=yes|no".
result_field() { probe secret "$TITLE" Password "$POOL"; }

result_length() { result_field | sed -n 's/^length=\([0-9]*\) .*/\1/p'; }

# The result field's text once it has settled after a click.
generate() {
  click "Generate password"
  sleep 0.2
}
