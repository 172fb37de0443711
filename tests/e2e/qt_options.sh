#!/usr/bin/env bash
# What Qt itself takes from outside to load code into the window or to show
# it elsewhere never reaches the program, which takes no configuration:
# Qt's options on the command line (-platform vnc, -platformpluginpath) are
# not read, and a plugin in a folder that QT_PLUGIN_PATH or
# QT_QPA_PLATFORM_PLUGIN_PATH names is not loaded. The window shows on the
# X display each time. The second argument is the folder of the harmless
# plugin built beside these tests, which marks a file when it is loaded.
source "$(dirname "$0")/lib.sh"
PLUGINS=${2:?folder of the probe plugin}
needs python3

# The mark is made when the plugin is loaded: shown here once, outside the program.
PG_E2E_PLUGIN_MARK=$WORK/control python3 -c 'import ctypes, sys; ctypes.CDLL(sys.argv[1])' \
  "$PLUGINS/generic/libpg-probe-plugin.so" 2>"$WORK/control.err" || true
[ -s "$WORK/control" ] || fail "the probe plugin makes no mark when loaded: $(cat "$WORK/control.err")"
note "control: the probe plugin marks its loading"

start_display
# name|arguments|settings for env
CASES=(
  "plugin folders|-|QT_PLUGIN_PATH=$PLUGINS QT_QPA_GENERIC_PLUGINS=pgprobe"
  "platform plugin folder|-|QT_QPA_PLATFORM_PLUGIN_PATH=$PLUGINS/generic QT_QPA_GENERIC_PLUGINS=pgprobe"
  "-platform vnc|-platform vnc|-u QT_QPA_PLATFORM"
  "-platformpluginpath|-platformpluginpath $PLUGINS/generic -plugin pgprobe|-"
)
for row in "${CASES[@]}"; do
  IFS='|' read -r name arguments settings <<<"$row"
  [ "$arguments" != - ] || arguments=""
  [ "$settings" != - ] || settings=""
  read -ra arguments <<<"$arguments"
  read -ra settings <<<"$settings"
  mark=$WORK/mark
  rm -f "$mark"
  mapfile -t base < <(program_env)
  QT_QPA_PLATFORM=xcb env "${settings[@]}" PG_E2E_PLUGIN_MARK="$mark" "${base[@]}" \
    "$PROGRAM" "${arguments[@]}" >"$WORK/qt_options.out" 2>"$WORK/qt_options.err" &
  pid=$!
  PIDS+=("$pid")
  wait_main_window "$pid"
  [ ! -e "$mark" ] || fail "$name: the plugin from outside was loaded into the window"
  close_window "$pid" "$WID"
  note "$name: the window showed on the X display, no plugin from outside loaded"
done
