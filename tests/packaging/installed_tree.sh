#!/usr/bin/env bash
# Installs the build into an empty folder as the package does (prefix /usr)
# and checks that the pieces find each other: the desktop entry's program and
# its icon in every size of the icon theme, drawn and of that size; the
# metainfo's launchable, binary and release; a man page for every program;
# the copyright and changelog; the catalogs of every language. Last, appstreamcli checks the tree as a
# software centre's indexer would.
# Usage: installed_tree.sh <cmake> <build folder> <version>
set -euo pipefail
CMAKE=${1:?cmake} BUILD=${2:?build folder} VERSION=${3:?version}

WORK=$(mktemp -d "${TMPDIR:-/tmp}/pg-tree.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
note() { echo "-- $*"; }

DESTDIR=$WORK/root "$CMAKE" --install "$BUILD" --prefix /usr >"$WORK/install.log"
usr=$WORK/root/usr
desktop=$usr/share/applications/password-generator.desktop
metainfo=$usr/share/metainfo/com.quorvane.password_generator.metainfo.xml
[ -f "$desktop" ] || fail "no desktop entry in share/applications"
[ -f "$metainfo" ] || fail "no metainfo in share/metainfo"

exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$usr/bin/$exec" ] || fail "the desktop entry starts '$exec', which is not in bin"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 16 24 32 48 64 128 256; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
  [ -f "$png" ] || fail "no ${size} x ${size} icon $icon.png"
  dims=$(identify -format '%w %h' "$png")
  [ "$dims" = "$size $size" ] || fail "the ${size} x ${size} icon is $dims"
  # The padlock's strokes cover some of the square, never none or all of it.
  cover=$(convert "$png" -alpha extract -format '%[fx:mean]' info:)
  awk -v c="$cover" 'BEGIN { exit !(c > 0.05 && c < 0.9) }' ||
    fail "the ${size} x ${size} icon is blank or a solid square (coverage $cover)"
done
[ -f "$usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
note "icon '$icon': 16 to 256 pixels and scalable"

tag() { sed -n "s|.*<$1[^>]*>\(.*\)</$1>.*|\1|p" "$metainfo"; }
[ "$(tag launchable)" = "$(basename "$desktop")" ] ||
  fail "the metainfo launches '$(tag launchable)', not $(basename "$desktop")"
binaries=$(tag binary)
[ -n "$binaries" ] || fail "the metainfo names no binary"
grep -qxF -- "$exec" <<<"$binaries" || fail "the metainfo does not name the binary '$exec' the desktop entry starts"
for binary in $binaries; do
  [ -x "$usr/bin/$binary" ] || fail "the metainfo names the binary '$binary', which is not in bin"
done
grep -q "<release version=\"$VERSION\" date=\"[0-9-]*\"/>" "$metainfo" ||
  fail "the metainfo has no release $VERSION with a date"
note "metainfo: launchable, binaries ($(tag binary | tr '\n' ' ')) and release $VERSION agree with the tree"

for program in "$usr"/bin/*; do
  page=$usr/share/man/man1/$(basename "$program").1.gz
  [ -f "$page" ] || fail "no man page for $(basename "$program")"
  gzip -t "$page" || fail "$page is not a whole gzip file"
  zcat "$page" | grep -q '^\.SH NAME' || fail "$page has no NAME section"
done
note "man pages: $(cd "$usr/share/man/man1" && echo *)"

doc=$usr/share/doc/password-generator
[ -s "$doc/copyright" ] || fail "no copyright file"
gzip -t "$doc/changelog.gz" || fail "no changelog.gz"
zcat "$doc/changelog.gz" | head -n1 | grep -qF "password-generator ($VERSION)" ||
  fail "the changelog's last entry is not $VERSION"
note "copyright and changelog ($VERSION)"

# Each language of po/ has its catalog where gettext's rules look, and the
# desktop entry and metainfo carry its name.
languages=$(grep -E '^[A-Za-z_@]+$' "$(dirname "$0")/../../po/LINGUAS")
for lang in $languages; do
  mo=$usr/share/locale/$lang/LC_MESSAGES/password-generator.mo
  [ -s "$mo" ] || fail "no $lang catalog at ${mo#"$WORK/root"}"
  grep -q "^Name\[$lang\]=" "$desktop" || fail "the desktop entry has no $lang name"
  # gettext 0.23 (Debian 13) writes the metainfo's languages as BCP 47 tags,
  # with the script where the language has more than one (pt-BR,
  # zh-Hans-CN); 0.21 as the catalog's names (pt_BR, zh_CN).
  tags="$lang|${lang/_/-}"
  [[ $lang != *_* ]] || tags+="|${lang%%_*}-[A-Z][a-z]{3}-${lang#*_}"
  grep -q -E "<name xml:lang=\"($tags)\">" "$usr"/share/metainfo/*.metainfo.xml ||
    fail "the metainfo has no $lang name"
done
note "catalogs, names and metainfo in: $(echo $languages)"

status=0
report=$(appstreamcli validate-tree --no-net "$WORK/root" 2>&1) || status=$?
objections=$(grep -E '^ *[EW]: ' <<<"$report" || true)
[ "$status" = 0 ] && [ -z "$objections" ] || fail "appstreamcli validate-tree (status $status): $report"
note "appstreamcli validate-tree: no errors, no warnings"
