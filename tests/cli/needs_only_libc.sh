#!/usr/bin/env bash
# needs_only_libc.sh PROGRAM: the program's dynamic section names the C
# library alone, and the dynamic loader, which runs every program anyway. One
# more library to load costs a call that prints one password more than its
# own work; libm came in once with std::log2.
set -euo pipefail
program=${1:?usage: $0 <program>}
needed=$(readelf --dynamic "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
others=$(grep -Ev '^(libc\.so\.6|ld-linux.*\.so\.[0-9]+)$' <<<"$needed" || true)
if [ -n "$others" ] || ! grep -qx 'libc\.so\.6' <<<"$needed"; then
  echo "FAIL: $program needs $(tr '\n' ' ' <<<"$needed")- more than the C library" >&2
  exit 1
fi
echo "PASS: $program needs only the C library"
