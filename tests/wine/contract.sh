#!/usr/bin/env bash
# The face contract's tests, the same the Qt face passes in scripts/test, run
# against the Win32 face under wine on the test's own display.
# Usage: contract.sh <toolkit-contract-tests.exe>
source "$(dirname "$0")/lib.sh"

start_display
if ! wine "$PROGRAM" </dev/null >"$WORK/contract.out" 2>&1; then
  cat "$WORK/contract.out" >&2
  fail "the face contract's tests failed on the Win32 face"
fi
grep -E '^\[  PASSED  \]' "$WORK/contract.out"
