#!/usr/bin/env bash
# Where no window can be shown, the program says why in one line on standard
# error and ends with status 1: no display at all, a display that does not
# answer (nothing listens, or it takes the connection and says nothing), a
# platform Qt does not have, a platform that is not this computer's display
# (vnc would serve the window to the network), a Wayland socket that is not
# there, and scale settings that would leave the window invisible or make Qt
# take memory without bound. It never aborts, and never stays on without a
# window.
source "$(dirname "$0")/lib.sh"

start_display # the scale settings are tried with a display that works
# A display number nothing listens on.
free=89
while [ -e "/tmp/.X11-unix/X$free" ]; do free=$((free + 1)); done
# A display that takes connections and never answers: X's abstract socket
# for a free number, listened on and never read.
python3 - "$WORK/silent" <<'PY' >"$WORK/silent.log" 2>&1 &
import os, socket, sys, time
for n in range(100, 400):
    if os.path.exists(f"/tmp/.X11-unix/X{n}"):
        continue
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        s.bind(f"\0/tmp/.X11-unix/X{n}")
    except OSError:
        continue
    s.listen(64)
    with open(sys.argv[1] + ".new", "w") as f:
        f.write(str(n))
    os.rename(sys.argv[1] + ".new", sys.argv[1])
    while True:
        time.sleep(60)
PY
PIDS+=($!)
wait_until "$WAIT" test -s "$WORK/silent" || fail "no silent display: $(cat "$WORK/silent.log")"
silent=$(cat "$WORK/silent")
local_only="cannot show the window: QT_QPA_PLATFORM may name only xcb or wayland, the platforms of this computer's own display"
# The line comes in the user's language.
german_local_only=$(po_translation de "$local_only")
[ -n "$german_local_only" ] || fail "po/de.po has no translation of: $local_only"

# name|settings for env|the line expected after "password-generator: "
CASES=(
  "no display|-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM|no display: neither DISPLAY nor WAYLAND_DISPLAY is set"
  "X display not answering|-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:$free|cannot show the window: the X display that DISPLAY names does not answer"
  "X display silent|-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:$silent|cannot show the window: the X display that DISPLAY names does not answer"
  "X display silent, screen named|-u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb:nograb DISPLAY=unix:$silent.0|cannot show the window: the X display that DISPLAY names does not answer"
  "unknown platform|QT_QPA_PLATFORM=bogus|$local_only"
  "unknown Wayland platform|QT_QPA_PLATFORM=wayland-bogus|cannot show the window: QT_QPA_PLATFORM names a platform that Qt does not have"
  "vnc platform|QT_QPA_PLATFORM=vnc|$local_only"
  "vnc platform with options|QT_QPA_PLATFORM=vnc:size=535x313:port=0|$local_only"
  "vnc after xcb|QT_QPA_PLATFORM=xcb;vnc|$local_only"
  "offscreen platform|QT_QPA_PLATFORM=offscreen|$local_only"
  "vnc platform, in German|-u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=de_DE.UTF-8 QT_QPA_PLATFORM=vnc|$german_local_only"
  "other unknown platform|QT_QPA_PLATFORM=xcbx|$local_only"
  "Wayland socket missing|-u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=pg-e2e-none XDG_RUNTIME_DIR=$INFRA/runtime|cannot show the window: the Wayland display that WAYLAND_DISPLAY names does not answer"
  "scale factor 0|QT_SCALE_FACTOR=0|QT_SCALE_FACTOR must be a number from 0.25 to 8; unset it for the screen's own scale"
  "scale factor nan|QT_SCALE_FACTOR=nan|QT_SCALE_FACTOR must be a number from 0.25 to 8; unset it for the screen's own scale"
  "scale factor inf|QT_SCALE_FACTOR=inf|QT_SCALE_FACTOR must be a number from 0.25 to 8; unset it for the screen's own scale"
  "scale factor 1e-9|QT_SCALE_FACTOR=1e-9|QT_SCALE_FACTOR must be a number from 0.25 to 8; unset it for the screen's own scale"
  "font resolution 100000|QT_FONT_DPI=100000|QT_FONT_DPI must be a whole number from 24 to 960; unset it for the screen's own"
)

mapfile -t base < <(program_env)
for row in "${CASES[@]}"; do
  IFS='|' read -r name settings want <<<"$row"
  read -ra settings <<<"$settings"
  status=0
  QT_QPA_PLATFORM=xcb timeout -s KILL "$WAIT" env "${settings[@]}" "${base[@]}" "$PROGRAM" \
    >"$WORK/out" 2>"$WORK/err" || status=$?
  [ "$status" -ne 137 ] || fail "$name: still running after ${WAIT}s"
  [ "$status" -eq 1 ] || fail "$name: status $status, not 1; it said: $(head -c 400 "$WORK/err")"
  said=$(cat "$WORK/err")
  [ "$said" = "password-generator: $want" ] || fail "$name: it said '$said'"
  [ ! -s "$WORK/out" ] || fail "$name: it wrote to standard output"
  note "$name: status 1, '$said'"
done
