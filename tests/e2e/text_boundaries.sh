#!/usr/bin/env bash
# The character, word, sentence and line at and past the end of every text
# the window exposes, asked over AT-SPI as a screen reader asks them
# (text_boundaries.py): every answer in time and as expected, the program
# still responsive afterwards.
source "$(dirname "$0")/lib.sh"
PYTHON=/usr/bin/python3
"$PYTHON" -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing (scripts/install-deps installs it)"

start_display
start_accessibility_bus
start_program main QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
pid=$LAST_PID
wait_main_window "$pid"
"$PYTHON" "$(dirname "$0")/text_boundaries.py" || fail "the text boundaries were not answered as expected"
close_window "$pid" "$WID"
