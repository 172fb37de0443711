#!/usr/bin/env bash
# The accessibility annotation tests (annotations/annotations_test.cpp): they
# build windows, which wine makes only on a display.
source "$(dirname "$0")/lib.sh"

start_display
wine "$PROGRAM" </dev/null >"$WORK/tests.out" 2>&1 || {
  cat "$WORK/tests.out" >&2
  fail "the annotation tests failed"
}
note "$(grep -E '^\[  PASSED  \]' "$WORK/tests.out")"
