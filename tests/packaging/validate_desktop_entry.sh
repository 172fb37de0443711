#!/usr/bin/env bash
# desktop-file-validate fails only on errors; its warnings count here too.
# Hints, which suggest and do not object, are shown and let through.
# Usage: validate_desktop_entry.sh <desktop entry>
set -euo pipefail
out=$(desktop-file-validate "$1" 2>&1) || { echo "$out"; exit 1; }
[ -z "$out" ] || echo "$out"
if grep -Eq ': (error|warning): ' <<<"$out"; then exit 1; fi
echo "$1: valid"
