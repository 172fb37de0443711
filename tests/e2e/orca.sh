#!/usr/bin/env bash
# The window as a blind user hears it: the screen reader Orca runs headless
# against the program, with speech-dispatcher's dummy module as its voice,
# while the keyboard walks the window: Tab and Shift+Tab over every control,
# "Generate password" and "Copy to Clipboard", the minimum taken below 8, the
# Help menu walked and the About box opened and closed, by keyboard. Orca's debug log records each phrase it would
# speak; orca_speech.py checks them step by step. The password is read from
# the clipboard, compared there and removed from the log that is kept.
# Under X11 (Xvfb and openbox). Usage: orca.sh <program> [LANGUAGE [short]]
# "short" walks each control once, Generate, Copy and the Help menu to About
# and back: the whole route costs minutes, which a second language need not
# spend again.
source "$(dirname "$0")/lib.sh"
PYTHON=/usr/bin/python3
needs orca speech-dispatcher
"$PYTHON" -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing (scripts/install-deps installs it)"
HERE=$(cd "$(dirname "$0")" && pwd)
# Between keys, as a person pauses, and so that Orca has spoken before the next.
PAUSE=${PG_E2E_ORCA_PAUSE:-0.8}
# A language ("de") as the second argument: the window speaks it, and what
# Orca must say is read from its catalog.
LANGUAGE_UNDER_TEST=${2:-}
ROUTE=${3:-whole}
export PG_E2E_ROUTE=$ROUTE
LANGUAGE_ENV=()
if [ -n "$LANGUAGE_UNDER_TEST" ]; then
  TITLE=$(translated_title "$LANGUAGE_UNDER_TEST") || fail "po/$LANGUAGE_UNDER_TEST.po lacks the title"
  # xdotool's search misses names outside ASCII ("contraseñas"): the window is
  # found by its version (isolated at the end in a right-to-left language),
  # and its title then compared whole.
  TITLE_RE="${VERSION//./\\.}"
  LANGUAGE_ENV=(-u LC_ALL -u LANG LANGUAGE="$LANGUAGE_UNDER_TEST"
    LC_MESSAGES="$LANGUAGE_UNDER_TEST.UTF-8")
  export PG_E2E_LANGUAGE=$LANGUAGE_UNDER_TEST
  : "${PG_E2E_LOCALE_DIR:?set to the share/locale folder of the build}"
fi

start_display
start_accessibility_bus
export HOME=$INFRA/home XDG_CONFIG_HOME=$INFRA/config XDG_CACHE_HOME=$INFRA/cache
export XDG_DATA_HOME=$INFRA/data
mkdir -p "$XDG_DATA_HOME"

# speech-dispatcher without a synthesizer or a sound card: the dummy module,
# and ALSA's null device (without one it stops, unable to open audio).
SPEECHD_CONF=$WORK/speechd
mkdir -p "$SPEECHD_CONF"
cat >"$SPEECHD_CONF/speechd.conf" <<'CONF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF
SPEECHD_SOCKET=$INFRA/runtime/speechd.sock
speech-dispatcher -s -t 0 -C "$SPEECHD_CONF" -S "$SPEECHD_SOCKET" >"$WORK/speechd.log" 2>&1 &
PIDS+=($!)
wait_until "$WAIT" test -S "$SPEECHD_SOCKET" || fail "speech-dispatcher did not start"
export SPEECHD_ADDRESS=unix_socket:$SPEECHD_SOCKET

ORCA_LOG=$WORK/orca.log
mkdir -p "$WORK/orca-prefs"
"$PYTHON" "$HERE/orca_speech.py" run-orca "$ORCA_LOG" -u "$WORK/orca-prefs" -d braille \
  >"$WORK/orca.out" 2>&1 &
orca_pid=$!
PIDS+=("$orca_pid")
# What Orca said of itself helps when it does not come up; there is no
# password yet.
"$PYTHON" "$HERE/orca_speech.py" wait-for-orca || {
  tail -n 30 "$WORK/orca.out" "$ORCA_LOG" >&2
  fail "Orca did not come up on the accessibility bus"
}

STEPS=$WORK/steps
: >"$STEPS"
log_size() { stat -c %s "$ORCA_LOG" 2>/dev/null || echo 0; }
# Lines of Orca's log that tell of its work: Orca 48 also notes, every two
# seconds and every minute, that it cleared its caches, whatever is going on.
orca_activity() {
  grep -cvE '^[0-9:.]+ - [A-Za-z ]+: Clearing (local )?cache\.$' "$ORCA_LOG" 2>/dev/null || true
}
# Orca has done with what it was told once its log has told of no work for
# two seconds (longer than the program takes for a key, even when slow);
# on a busy machine it falls seconds behind the keys. Timed by the clock,
# so that each step waits those two seconds and little more.
orca_quiet() {
  local lines before now changed start
  lines=$(orca_activity)
  start=${EPOCHREALTIME//[!0-9]/}
  changed=$start
  while :; do
    sleep 0.25
    before=$lines
    lines=$(orca_activity)
    now=${EPOCHREALTIME//[!0-9]/}
    [ "$lines" = "$before" ] || changed=$now
    ((now - changed < 2000000)) || return 0
    ((now - start < 300000000)) || fail "Orca did not fall quiet"
  done
}
# step NAME KEY...: notes where Orca's log stood when the step began, presses
# the keys with a person's pause between them, and waits until Orca is quiet.
step() {
  local name=$1 key pause=0
  shift
  printf '%s %s\n' "$(log_size)" "$name" >>"$STEPS"
  for key in "$@"; do
    sleep "$pause"
    xdotool key "$key"
    pause=$PAUSE
  done
  orca_quiet
}

orca_quiet
# What Orca says of the window as it opens.
printf '%s %s\n' "$(log_size)" start >>"$STEPS"
start_program main "${LANGUAGE_ENV[@]}" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
pid=$LAST_PID
wait_main_window "$pid"
wid=$WID
orca_quiet

step "tab Fixed size" Tab
step "tab Lowercase letters (a-z)" Tab
step "tab UPPERCASE letters (A-Z)" Tab
step "tab Numbers (0-9)" Tab
step "tab Unique characters" Tab
step "tab Special characters" Tab
step "tab Use your characters" Tab
step "tab Your characters" Tab
step "tab Password" Tab
step "tab Generate password" Tab
step "generate" space
step "tab Copy to Clipboard" Tab
clip_reset
step "copy" space
wait_until "$WAIT" clip_differs_from "$CLIP_SENTINEL" || fail "Copy did not fill the clipboard"
# Compared by orca_speech.py, never printed; the folder goes with the test.
(umask 077 && clip_get >"$WORK/password")
step "back Generate password" shift+Tab
step "back Password" shift+Tab
if [ "$ROUTE" = whole ]; then
  step "back Your characters" shift+Tab
  step "tab Password again" Tab
  step "tab Generate password again" Tab
  step "tab Copy to Clipboard again" Tab
  step "tab Min. size:" Tab
  step "minimum down to 8" Down Down Down Down Down Down Down
  step "minimum down to 7" Down
  step "tab Fixed size with warning" Tab
  step "back Min. size: with warning" shift+Tab
  step "minimum up to 8" Up
fi
# The menu by keyboard alone: F10 opens the menu bar's only menu, the arrows
# walk its entries.
step "help menu" F10
step "help About" Down
step "help Check for new version" Down
step "help About again" Up
step "about" Return
step "close about" Return
step end

# Qt holds each key for the screen reader's answer and leaves unfreed the
# one whose window has gone, as a closing Alt+F4's is; the leak check would
# take that for ours. Closing is another test's subject: a signal ends it here.
kill "$pid"
wait_exit "$pid"
# Orca's log is complete once Orca has ended.
stop_processes "$orca_pid"
"$PYTHON" "$HERE/orca_speech.py" check "$ORCA_LOG" "$STEPS" "$WORK/password" "$ARTIFACTS/orca-speech.log" ||
  fail "Orca did not say what the window shows"
