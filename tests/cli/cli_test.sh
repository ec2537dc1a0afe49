#!/usr/bin/env bash
# Runs the built keturo-cli on small inputs and compares what it prints and its exit status.
# Usage: KETURO_CLI=path/to/keturo-cli cli_test.sh DATA_DIR
set -uo pipefail
cli="${KETURO_CLI:?set KETURO_CLI}"
data="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

pass() { passed=$((passed + 1)); }
fail() { failed=$((failed + 1)); echo "FAILED: $1"; }

# expect NAME EXPECTED_STATUS EXPECTED_STDOUT_FILE -- COMMAND...
expect() {
  local name="$1" status="$2" expected="$3"
  shift 4
  "$@" >"$work/out" 2>"$work/err" </dev/null
  local got=$?
  if [[ $got -ne $status ]]; then
    fail "$name: exit status $got, wanted $status"; cat "$work/err"; return
  fi
  if [[ -n "$expected" ]] && ! diff -u "$expected" "$work/out"; then
    fail "$name: output differs"; return
  fi
  pass
}

# usage_error NAME COMMAND...: exit 2, nothing on stdout, one line on stderr naming the tool
usage_error() {
  local name="$1"
  shift
  "$@" >"$work/out" 2>"$work/err" </dev/null
  local got=$?
  if [[ $got -ne 2 || -s "$work/out" || $(wc -l <"$work/err") -ne 1 ]] || ! grep -q '^keturo-cli: ' "$work/err"; then
    fail "$name: wanted exit 2 and one line on stderr, got $got"; cat "$work/err"; return
  fi
  pass
}

# The JSON of one item, field for field.
printf '%s\n' '{"tag": "E1", "table": 1, "category": "II", "category_code": "CatII", "exception": false, "modules": "A1, D1, E1", "product": "100", "rule": 8, "marker": {"left": 1990.0, "top": 2470.0}, "kvi": null, "error": null}' >"$work/e1.json"
expect classify_json 0 "$work/e1.json" -- "$cli" classify --type vessel --state gas --group 1 --ps 10 --size 10 --tag E1 --format json

printf '%s\n' '{"tag": "", "table": 3, "category": "?", "category_code": "Undetermined", "exception": false, "modules": "?", "product": null, "rule": null, "marker": null, "kvi": null, "error": {"code": "size_not_positive", "message": "Volume moet groter zijn dan 0"}}' >"$work/v0.json"
expect classify_size_error 1 "$work/v0.json" -- "$cli" classify --type vessel --state liquid --group 1 --ps 10 --size 0 --format json --lang nl

printf '%s\n' '{"tag": "", "table": 1, "category": "?", "category_code": "Undetermined", "exception": false, "modules": "?", "product": null, "rule": null, "marker": null, "kvi": null, "error": {"code": "not_numeric", "message": "Please enter numeric values"}}' >"$work/inf.json"
expect classify_inf 1 "$work/inf.json" -- "$cli" classify --type vessel --state gas --group 1 --ps inf --size 10 --format json
expect classify_overflow 1 "$work/inf.json" -- "$cli" classify --type vessel --state gas --group 1 --ps 1e200 --size 1e200 --format json

"$cli" classify --type vessel --state gas --group 1 --ps 2 --size 0.09 --kvi --format json >"$work/out"
if grep -qF '"kvi": {"applicable": false, "message": "Volume < 0.1 L; KVI not applicable    "}' "$work/out"; then pass; else fail "kvi pre-check message"; fi

"$cli" classify --type vessel --state gas --group 2 --ps 10 --size 400 --kvi-class b --format json --lang nl >"$work/out"
if grep -qF '"table": "2b"' "$work/out" && grep -qF '"verdict": "pending"' "$work/out" && grep -qF '"additional_data": "2b"' "$work/out"; then pass; else fail "2b without purpose stays pending"; cat "$work/out"; fi

"$cli" classify --type piping --state gas --group 1 --ps 5 --size 50 --kvi --format json >"$work/out"
if grep -qF '"table": "", "class_text": "", "category_shown": "I", "verdict": "pending", "verdict_text": "?"' "$work/out"; then pass; else fail "kvi without class is pending"; cat "$work/out"; fi

"$cli" classify --type piping --state gas --group 1 --ps 10 --size 65 --unstable yes --kvi-class b --lang en >"$work/out"
if grep -q 'Not Compulsary' "$work/out" && grep -q 'rule 13 of table 6' "$work/out"; then pass; else fail "text format"; cat "$work/out"; fi

expect batch_mixed 1 "$data/mixed.expected.csv" -- "$cli" batch "$data/mixed.csv"
expect batch_dutch 1 "$data/dutch.expected.csv" -- "$cli" batch --decimal , --lang nl "$data/dutch.csv"
"$cli" batch --format json <"$data/mixed.csv" >"$work/out"
if [[ $(wc -l <"$work/out") -eq 12 ]] && sed -n 5p "$work/out" | grep -qF '"tag": "S1", "table": 1, "category": "IV"' && sed -n 7p "$work/out" | grep -qF '"error": {"code": "invalid_row", "message": "unknown equipment type '"'"'tank'"'"'"}'; then pass; else fail "batch json from stdin"; cat "$work/out"; fi

printf 'type,state,group,ps\nvessel,gas,1,10\n' >"$work/nosize.csv"
usage_error batch_missing_column "$cli" batch "$work/nosize.csv"
usage_error batch_missing_file "$cli" batch "$work/does-not-exist.csv"
usage_error batch_empty "$cli" batch /dev/null
usage_error no_command "$cli"
usage_error unknown_command "$cli" frobnicate
usage_error unknown_option "$cli" classify --type vessel --state gas --group 1 --ps 1 --size 1 --colour red
usage_error bad_type "$cli" classify --type boiler --state gas --group 1 --ps 1 --size 1
usage_error missing_size "$cli" classify --type vessel --state gas --group 1 --ps 1
usage_error bad_purpose "$cli" classify --type vessel --state gas --group 1 --ps 10 --size 4000 --kvi-class b --kvi-purpose 5
usage_error purpose_4_for_2b "$cli" classify --type vessel --state gas --group 2 --ps 10 --size 400 --kvi-class b --kvi-purpose 4
usage_error bad_lang "$cli" batch --lang fr "$data/mixed.csv"

"$cli" --version >"$work/out" && grep -qx 'keturo-cli 4.0.3' "$work/out" && pass || fail "--version"
"$cli" --help >"$work/out" && grep -q 'keturo-cli batch' "$work/out" && pass || fail "--help"

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
