#!/usr/bin/env bash
# A screen-reader user's session, through AT-SPI alone (screen_reader.py):
# every control found by role and name, Generate pressed through its action
# and the password read from the result field, "Fixed size" cleared and the
# maximum set through the spin button's value, Copy pressed and the clipboard
# read (with its password-manager hint), the About box read and closed.
# Under X11 (Xvfb and openbox) or under headless weston, with Qt's Wayland
# platform; either way on a private session bus with its accessibility bus.
# Usage: screen_reader.sh <program> x11|wayland [<keyboard seat module for weston>]
source "$(dirname "$0")/lib.sh"
MODE=${2:?x11 or wayland}
DRIVER=$(dirname "$0")/screen_reader.py
PYTHON=/usr/bin/python3
"$PYTHON" -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing (scripts/install-deps installs it)"

case "$MODE" in
  x11)
    start_display
    ;;
  wayland)
    needs weston-screenshooter wl-paste
    start_weston "${3:?keyboard seat module}"
    # Only Wayland: a program that fell back to X11 would find no display.
    unset DISPLAY
    ;;
  *) fail "unknown mode $MODE" ;;
esac
start_accessibility_bus

if [ "$MODE" = wayland ]; then
  start_program main QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$WAYLAND_NAME" \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
else
  start_program main QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
fi
pid=$LAST_PID

if [ "$MODE" = wayland ]; then
  WAYLAND_DISPLAY=$WAYLAND_NAME "$PYTHON" "$DRIVER" --clipboard wayland ||
    fail "the screen reader's session failed"
  # The driver left a sample text in the result field, never a password.
  wayland_shot screen-reader-wayland
  note "screenshot: $ARTIFACTS/screen-reader-wayland.png"
  kill "$pid"
  wait_exit "$pid"
else
  "$PYTHON" "$DRIVER" --clipboard x11 || fail "the screen reader's session failed"
  wid=$(windows_of "$pid" "$TITLE_RE" | head -n1)
  shot screen-reader-x11
  close_window "$pid" "$wid"
fi
