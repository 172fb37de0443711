#!/usr/bin/env bash
# Usage: template_current.sh SOURCE_DIR BUILD_DIR
# The committed template holds exactly the texts the sources say. A text
# reworded in the code without scripts/update-translations would otherwise
# stay English in every language while every other test passes. The texts
# are read as scripts/update-translations reads them, by the same script.
set -euo pipefail
source_dir=$1
build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The entries only, unwrapped and sorted: gettext's releases differ in how
# they wrap and head a template, not in what it holds.
entries() { msgcat --no-wrap --sort-output "$1" | awk 'BEGIN { RS = ""; ORS = "\n\n" } NR > 1'; }

metainfo=$(ls "$build_dir"/packaging/untranslated/*.metainfo.xml)
"$source_dir/scripts/extract-messages" "$work/extracted.pot" "$metainfo"
entries "$source_dir/po/password-generator.pot" >"$work/committed"
entries "$work/extracted.pot" >"$work/sources"
[ -s "$work/committed" ] || { echo "po/password-generator.pot holds no texts" >&2; exit 1; }
if ! diff -u "$work/committed" "$work/sources" >"$work/diff"; then
  echo "po/password-generator.pot is not what the sources say (- committed, + sources);" \
    "run scripts/update-translations and translate what it reports:" >&2
  cat "$work/diff" >&2
  exit 1
fi
