#!/usr/bin/env bash
# packaging/source-date-epoch in the trees it meets: a clone, a tarball with
# no history, a tarball unpacked inside someone else's repository, and a
# caller who sets the time. Each row runs a copy of the script, from another
# folder, in Asia/Tokyo, where a release day read in local time would be off
# by nine hours. One tarball holds the project's real CMakeLists.txt, whose
# release date CMake read (the second argument), so that the script is shown
# to read the line as it is really written.
# Usage: source_date_epoch.sh <source folder> <release date as CMake read it>
set -euo pipefail
SRC=${1:?source folder}
RELEASE_DATE=${2:?release date}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/pg-sde.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
failures=0

RELEASE_NOON=1709208000 # 2024-02-29 12:00 UTC
COMMITTED=1620284889    # 2021-05-06 07:08:09 UTC

# What a tarball holds of the project, as far as the script reads it.
tree() {
  local dir=$WORK/$1 date=${2-2024-02-29}
  mkdir -p "$dir/packaging"
  cp "$SRC/packaging/source-date-epoch" "$dir/packaging/"
  printf 'project(PasswordGenerator VERSION 1.0)\nset(PG_RELEASE_DATE "%s")\n' "$date" >"$dir/CMakeLists.txt"
}
commit() {
  local dir=$WORK/$1
  git -C "$dir" init -q
  git -C "$dir" add -A
  GIT_AUTHOR_DATE=2021-05-06T07:08:09Z GIT_COMMITTER_DATE=2021-05-06T07:08:09Z \
    git -C "$dir" -c user.name=Packer -c user.email=packer@example.org commit -qm "release"
}

# check <row> <tree> <status> <stdout> [VAR=value...]
check() {
  local row=$1 dir=$WORK/$2 want_status=$3 want_out=$4 out status=0
  shift 4
  out=$(cd "$WORK" && env -u SOURCE_DATE_EPOCH TZ=Asia/Tokyo "$@" \
    "$dir/packaging/source-date-epoch" 2>"$WORK/err") || status=$?
  if [ "$status" != "$want_status" ] || [ "$out" != "$want_out" ]; then
    echo "FAIL: $row: status $status, printed '$out'; want status $want_status, '$want_out'" >&2
    failures=$((failures + 1))
  elif [ "$status" != 0 ] && ! [ -s "$WORK/err" ]; then
    echo "FAIL: $row: status $status without a word on stderr" >&2
    failures=$((failures + 1))
  fi
}

tree tarball
tree clone && commit clone
tree empty-repository && git -C "$WORK/empty-repository" init -q
tree undated ""
tree real-tarball && cp "$SRC/CMakeLists.txt" "$WORK/real-tarball/"
mkdir -p "$WORK/outer" && tree outer/unpacked && commit outer

check "a tarball takes the release day's noon, UTC" tarball 0 $RELEASE_NOON
check "the project's own CMakeLists.txt gives its release day's noon" real-tarball 0 \
  "$(date -u -d "$RELEASE_DATE 12:00" +%s)"
check "a clone takes its last commit's time" clone 0 $COMMITTED
check "the caller's time comes first" clone 0 1234567890 SOURCE_DATE_EPOCH=1234567890
check "an empty time is no time" clone 0 $COMMITTED SOURCE_DATE_EPOCH=
check "a time that is not seconds is refused" clone 2 "" SOURCE_DATE_EPOCH=2021-05-06
check "a repository without commits is a tarball" empty-repository 0 $RELEASE_NOON
check "another repository's history is not the tree's" outer/unpacked 0 $RELEASE_NOON
check "no history and no release date is an error" undated 1 ""

[ "$failures" -eq 0 ] || exit 1
echo "PASS: source-date-epoch"
