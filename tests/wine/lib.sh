# Shared by the window's end-to-end tests under wine, sourced by each of them:
# the Linux tests' lib.sh, with tests/wine/wine.sh for what differs.
PG_E2E_PLATFORM_LIB="$(dirname "${BASH_SOURCE[0]}")/wine.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
