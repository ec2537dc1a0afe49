#!/usr/bin/env bash
# The bash completion of keturo-cli: what it offers after a few typed words, and that every option
# it offers is one the built keturo-cli takes for that subcommand.
# Usage: KETURO_CLI=path/to/keturo-cli completion_test.sh path/to/keturo-cli.bash-completion
set -uo pipefail
cli="${KETURO_CLI:?set KETURO_CLI}"
completion="$1"
# shellcheck source=../shell_checks.sh
source "$(dirname "$0")/../shell_checks.sh"

# Without the bash-completion package's helpers, as on a minimal system.
# shellcheck source=/dev/null
source "$completion"

# complete_line "keturo-cli classify --ty": the words offered for the last (possibly empty) word.
complete_line() {
  read -r -a COMP_WORDS <<<"$1"
  if [[ "$1" == *" " ]]; then
    COMP_WORDS+=("")
  fi
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _keturo_cli keturo-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

# offers LINE EXPECTED: the completion of LINE is exactly EXPECTED (sorted, blank-separated).
offers() {
  local got
  got="$(complete_line "$1")"
  if [[ "$got" == "$2" ]]; then pass; else fail "'$1': got '$got', wanted '$2'"; fi
}

offers "keturo-cli " "--help --version assemblies batch chart classify report"
offers "keturo-cli a" "assemblies"
offers "keturo-cli assemblies --f" "--format"
offers "keturo-cli classify --type p" "piping pressure-accessory"
offers "keturo-cli classify --protected-category I" "I II III IV"
offers "keturo-cli c" "chart classify"
offers "keturo-cli classify --kvi-" "--kvi-class --kvi-purpose"
offers "keturo-cli classify --type " "fired piping pressure-accessory safety-accessory vessel"
offers "keturo-cli classify --format " "json text"
offers "keturo-cli batch --format " "csv json"
offers "keturo-cli report --o" "--out"
offers "keturo-cli report --f" "--flashpoint"
offers "keturo-cli classify --f" "--flashpoint --format"
offers "keturo-cli classify --ts" "--ts --ts350"
offers "keturo-cli batch --h" "--help"
offers "keturo-cli chart --kvi-table 6" "6a 6b"
offers "keturo-cli chart --j" "--json"
offers "keturo-cli chart --he" "--help"
offers "keturo-cli classify --ps " ""
offers "keturo-cli classify --dir" "--directive"
offers "keturo-cli batch --directive " "2014/68/EU 97/23/EC"
offers "keturo-cli chart --directive 2" "2014/68/EU"
offers "keturo-cli report --directive 9" "97/23/EC"
offers "keturo-cli frobnicate --" ""
touch "$work/equipment.csv" "$work/other.pdf"
offers "keturo-cli batch $work/eq" "$work/equipment.csv"
offers "keturo-cli batch -- $work/eq" "$work/equipment.csv"
offers "keturo-cli assemblies $work/eq" "$work/equipment.csv"

# Every option offered for a subcommand is one keturo-cli takes there: it may complain about
# the option's value or a missing one, never that the option is unknown.
for command in classify batch assemblies report chart; do
  read -r -a offered <<<"$(complete_line "keturo-cli $command --")"
  ((${#offered[@]} > 2)) || fail "$command: hardly any options offered"
  for option in "${offered[@]}"; do
    "$cli" "$command" "$option" >/dev/null 2>"$work/err" </dev/null
    if grep -qi "unknown option" "$work/err"; then
      fail "$command $option: $(cat "$work/err")"
    else
      pass
    fi
  done
done

finish
