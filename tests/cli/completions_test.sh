#!/usr/bin/env bash
# The shells' completions as the package installs them: bash, fish and zsh
# complete a partial option and a word list's file name.
#
#   completions_test.sh <folder of the completions>
set -uo pipefail
DIR=${1:?usage: $0 <folder of the completions>}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/pg-completions.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
touch "$WORK/list-a.txt" "$WORK/list-b.txt" "$WORK/other"
cd "$WORK" || exit 1
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# bash_complete WORD...: the words bash offers for the last one, sorted, on
# one line; the words are given as bash splits them (at '=' too).
bash_complete() {
  bash --norc --noprofile -c '
    source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _password_generator_cli
    printf "%s\n" "${COMPREPLY[@]}"' _ "$DIR/password-generator-cli" password-generator-cli "$@" |
    sed '/^$/d' | sort | tr '\n' ' '
}

# zsh_complete LINE: what zsh offers, typed with a tab into an interactive
# zsh on a terminal of its own (zpty), its completion system started with the
# folder first in its path. Every match the completion functions add passes
# through compadd, which prints it on the way.
cat >"$WORK/.complete.zsh" <<'EOF'
zmodload zsh/zpty || exit 3
zpty z zsh -f -i
zpty -w z "PS1='' RPS1=''; fpath=(${(q)1} \$fpath); autoload -Uz compinit; compinit -u -D"
zpty -w z 'compadd() {
  if [[ ${@[1,(i)(-|--)]} == *-(O|A|D)\ * ]]; then builtin compadd "$@"; return; fi
  local -a hits; builtin compadd -A hits "$@"
  local h; for h in $hits; do print -r -- "<ma""tch>$h</match>"; done
  builtin compadd "$@"
}'
zpty -w -n z "password-generator-cli $2"$'\t'
zpty -w -n z $'\C-a\C-k'"print '<do''ne>'"$'\n'
out=
while zpty -r z chunk; do
  out+=$chunk
  [[ $out == *'<done>'* ]] && break
done
zpty -d z
print -r -- $out | sed -n 's/.*<match>\(.*\)<\/match>.*/\1/p'
EOF
zsh_complete() {
  timeout 30 zsh -f "$WORK/.complete.zsh" "$DIR" "$1" | sort -u | tr '\n' ' '
}

# fish_complete LINE: what fish offers, without the descriptions.
fish_complete() {
  fish --no-config -c "source '$DIR/password-generator-cli.fish'; complete -C'password-generator-cli $1'" |
    cut -f1 | sort | tr '\n' ' '
}

# A row: the partial command line | what bash offers | what fish offers |
# what zsh offers. bash gets the words split at spaces and before and after
# '='. fish 4 also offers options that hold the typed letters in order
# ("--no-l" brings "--no-special"): the rows type what only the wanted
# options hold. zsh offers a value after '=' without the option.
rows=(
  "--no-lo|--no-look-alikes --no-lower |--no-look-alikes --no-lower |--no-look-alikes --no-lower "
  "--wo|--wordlist --words |--wordlist --words |--wordlist --words "
  "--capitalize --sep|--separator |--separator |--separator "
  "--wordlist list-|list-a.txt list-b.txt |list-a.txt list-b.txt |list-a.txt list-b.txt "
  "--wordlist=list-|list-a.txt list-b.txt |--wordlist=list-a.txt --wordlist=list-b.txt |list-a.txt list-b.txt "
  "--length |||"
  "--exclude=x|||"
)
for row in "${rows[@]}"; do
  IFS='|' read -r line want_bash want_fish want_zsh <<<"$row"
  words=()
  read -r -a words <<<"${line//=/ = }"
  [[ $line == *' ' ]] && words+=("")
  got=$(bash_complete "${words[@]}")
  [ "$got" = "$want_bash" ] || fail "bash [$line]: '$got', want '$want_bash'"
  if command -v fish >/dev/null; then
    got=$(fish_complete "$line")
    [ "$got" = "$want_fish" ] || fail "fish [$line]: '$got', want '$want_fish'"
  fi
  if command -v zsh >/dev/null; then
    got=$(zsh_complete "$line")
    [ "$got" = "$want_zsh" ] || fail "zsh [$line]: '$got', want '$want_zsh'"
  fi
done
command -v fish >/dev/null || fail "no fish to try its completions with (scripts/install-deps installs it)"
command -v zsh >/dev/null || fail "no zsh to try its completions with (scripts/install-deps installs it)"

[ "$failures" = 0 ] || exit 1
echo "all checks passed"
