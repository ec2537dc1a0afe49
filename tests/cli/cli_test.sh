#!/usr/bin/env bash
# Runs the built keturo-cli on small inputs and compares what it prints and its exit status.
# Usage: KETURO_CLI=path/to/keturo-cli cli_test.sh DATA_DIR
set -uo pipefail
data="$1"
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"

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
printf '%s\n' '{"tag": "E1", "table": 1, "category": "II", "category_code": "CatII", "exception": false, "modules": "A1, D1, E1", "product": "100", "rule": 8, "rule_text": "Table 1, rule 8: PS > 0.5 bar, V > 1 L, 50 < PS·V ≤ 200 bar·L, no unstable gas → category II", "marker": {"left": 1990.0, "top": 2470.0}, "directive": "97/23/EC", "group": 1, "group_reason": null, "kvi": null, "error": null}' >"$work/e1.json"
expect classify_json 0 "$work/e1.json" -- "$cli" classify --type vessel --state gas --group 1 --ps 10 --size 10 --tag E1 --format json

printf '%s\n' '{"tag": "", "table": 3, "category": "?", "category_code": "Undetermined", "exception": false, "modules": "?", "product": null, "rule": null, "rule_text": null, "marker": null, "directive": "97/23/EC", "group": 1, "group_reason": null, "kvi": null, "error": {"code": "size_not_positive", "message": "Volume moet groter zijn dan 0"}}' >"$work/v0.json"
expect classify_size_error 1 "$work/v0.json" -- "$cli" classify --type vessel --state liquid --group 1 --ps 10 --size 0 --format json --lang nl

printf '%s\n' '{"tag": "", "table": 1, "category": "?", "category_code": "Undetermined", "exception": false, "modules": "?", "product": null, "rule": null, "rule_text": null, "marker": null, "directive": "97/23/EC", "group": 1, "group_reason": null, "kvi": null, "error": {"code": "not_numeric", "message": "Please enter numeric values"}}' >"$work/inf.json"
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

# --directive 2014/68/EU: the modules and articles of 2014/68/EU; JSON and CSV name the edition.
printf '%s\n' '{"tag": "", "table": 3, "category": "III", "category_code": "CatIII", "exception": false, "modules": "B (ontwerptype)+D, B (ontwerptype)+F, B (productietype)+E, B (productietype)+C2, H", "product": "10000", "rule": 1, "rule_text": "Tabel 3, regel 1: PS > 500 bar, V > 1 L → categorie III", "marker": {"left": 1990.0, "top": 1390.0}, "directive": "2014/68/EU", "group": 1, "group_reason": null, "kvi": null, "error": null}' >"$work/iii.json"
expect classify_2014_json 0 "$work/iii.json" -- "$cli" classify --type vessel --state liquid --group 1 --ps 1000 --size 10 --format json --directive 2014/68/EU --lang nl
printf '%s\n' 'Table:      1' 'Category:   Art. 4, par. 3  (rule 11 of table 1)' \
  'Why:        Table 1, rule 11: 0,5 < PS ≤ 200 bar, V ≤ 1 L → Art. 4, par. 3 (sound engineering practice)' \
  'Modules:    SEP' 'PS * V:     5' >"$work/art4.txt"
expect classify_2014_text 0 "$work/art4.txt" -- "$cli" classify --type vessel --state gas --group 1 --ps 10 --size 0,5 --decimal , --directive 2014/68/EU
"$cli" classify --type vessel --state gas --group 1 --ps 10 --size 0.5 --directive 97/23/EC >"$work/out"
grep -qxF 'Category:   Art. 3, par. 3  (rule 11 of table 1)' "$work/out" && pass || fail "--directive 97/23/EC"
"$cli" batch --directive 2014/68/EU "$data/mixed.csv" >"$work/out"
[[ $(grep -c ',2014/68/EU,$' "$work/out") -eq 12 ]] && grep -qxF 'V1,1,II,false,"A2, D1, E1",100,8,,,,,2014/68/EU,' "$work/out" &&
  grep -qxF 'X1,,?,false,?,,,,,,"line 8, column type: unknown equipment type '"'"'tank'"'"'",2014/68/EU,' "$work/out" && pass ||
  { fail "batch --directive 2014/68/EU names the edition in every row"; cat "$work/out"; }
"$cli" batch --format json --directive 2014/68/EU "$data/mixed.csv" >"$work/out"
python3 - "$work/out" <<'PY' && pass || fail "batch JSON per 2014/68/EU"
import json, sys
rows = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")]
assert len(rows) == 12 and all(row["directive"] == "2014/68/EU" for row in rows)
for row in rows:
    assert (row["rule_text"] is None) == (row["rule"] is None), row
    if row["rule"] is not None:
        assert row["rule_text"].startswith("Table %d, rule %d: " % (row["table"], row["rule"])), row
PY
item=(--type vessel --state gas --group 1 --ps 1 --size 1)
for command in classify batch report chart; do
  case "$command" in
  classify) words=("${item[@]}") ;;
  batch) words=("$data/mixed.csv") ;;
  report) words=("${item[@]}" --out "$work/x.pdf") ;;
  chart) words=(--table 1 --json) ;;
  esac
  "$cli" "$command" --directive 97/23/EG --lang nl "${words[@]}" >"$work/out" 2>"$work/err" </dev/null
  [[ $? -eq 2 && ! -s "$work/out" && ! -e "$work/x.pdf" ]] &&
    grep -qxF "keturo-cli: --directive moet 97/23/EC of 2014/68/EU zijn (zie keturo-cli $command --help)" "$work/err" &&
    pass || { fail "$command --directive 97/23/EG"; cat "$work/err"; }
done

expect batch_mixed 1 "$data/mixed.expected.csv" -- "$cli" batch "$data/mixed.csv"
expect batch_dutch 1 "$data/dutch.expected.csv" -- "$cli" batch --decimal , --lang nl "$data/dutch.csv"
"$cli" batch --format json <"$data/mixed.csv" >"$work/out"
if [[ $(wc -l <"$work/out") -eq 12 ]] && sed -n 5p "$work/out" | grep -qF '"tag": "S1", "table": 1, "category": "IV"' && sed -n 7p "$work/out" | grep -qF '"error": {"code": "invalid_row", "message": "line 8, column type: unknown equipment type '"'"'tank'"'"'"}'; then pass; else fail "batch json from stdin"; cat "$work/out"; fi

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

# ---- Every subcommand answers --help; a failed write of any output is exit 2 ----------------
for command in classify batch; do
  "$cli" "$command" --help >"$work/out" 2>"$work/err"
  [[ $? -eq 0 && ! -s "$work/err" ]] && head -1 "$work/out" | grep -q "^Usage: keturo-cli $command " &&
    pass || fail "$command --help"
done
# write_fails NAME COMMAND...: stdout is /dev/full: exit 2, one line on stderr
write_fails() {
  local name="$1"
  shift
  "$@" >/dev/full 2>"$work/err" </dev/null
  local got=$?
  if [[ $got -ne 2 || $(wc -l <"$work/err") -ne 1 ]] || ! grep -q '^keturo-cli: writing the output failed' "$work/err"; then
    fail "$name to a full stdout: exit $got"; cat "$work/err"; return
  fi
  pass
}
write_fails help "$cli" --help
write_fails version "$cli" --version
write_fails classify_help "$cli" classify --help
write_fails batch_help "$cli" batch --help
write_fails classify "$cli" classify --type vessel --state gas --group 1 --ps 10 --size 10
write_fails classify_json "$cli" classify --type vessel --state gas --group 1 --ps 10 --size 10 --format json
write_fails batch "$cli" batch "$data/mixed.csv"
# When standard output fails the list is no longer read: an endless list ends at once.
(echo tag,type,state,group,ps,size; yes V,vessel,gas,1,10,10) | timeout 60 "$cli" batch >/dev/full 2>/dev/null
[[ ${PIPESTATUS[1]} -eq 2 ]] && pass || fail "batch goes on reading after its output failed"

# ---- Options: -- ends them, a value never starts with --, - is standard input -------------------
printf 'tag,type,state,group,ps,size\nD,vessel,gas,1,10,10\n' >"$work/--x.csv"
(cd "$work" && "$cli" batch -- --x.csv >"$work/out" 2>"$work/err") && grep -q '^D,1,II,' "$work/out" &&
  pass || fail "a file named --x.csv after --"
cp "$work/--x.csv" "$work/-"
(cd "$work" && "$cli" batch ./- >"$work/out") && grep -q '^D,1,II,' "$work/out" && pass || fail "./- is a file"
"$cli" batch - <"$work/--x.csv" >"$work/out" && grep -q '^D,1,II,' "$work/out" && pass || fail "- is standard input"
"$cli" classify --ps --size 10 --type vessel --state gas --group 1 >"$work/out" 2>"$work/err"
[[ $? -eq 2 ]] && grep -q "option '--ps' needs a value" "$work/err" && pass || fail "--ps --size 10"

# ---- Numbers that read two ways are refused, with a hint; unambiguous forms still work ---------
# number NAME STATUS TEXT_IN_OUTPUT -- CLASSIFY OPTIONS...
number() {
  local name="$1" status="$2" wanted="$3"
  shift 4
  "$cli" classify --type vessel --state gas --group 1 --format json "$@" >"$work/out" 2>"$work/err"
  local got=$?
  if [[ $got -ne $status ]] || ! grep -qF -- "$wanted" "$work/out"; then
    fail "number $name: exit $got"; cat "$work/out" "$work/err"; return
  fi
  pass
}
number comma_group_with_dot 1 '"code": "ambiguous_number", "message": "ambiguous number '"'"'1,500'"'"': write 1500, or 1,5 with --decimal ,"' -- --ps 1,500 --size 10
number dot_group_with_comma 1 "ambiguous number '1.500': write 1500, or 1.5 with --decimal ." -- --decimal , --ps 1.500 --size 10
number dutch_hint 1 "dubbelzinnig getal '1,500': schrijf 1500, of 1,5 met --decimal ," -- --lang nl --ps 1,500 --size 10
number in_the_size 1 "ambiguous number '2,000'" -- --ps 2 --size 2,000
number with_exponent 1 "ambiguous number '1,500e2': write 1500e2, or 1,5e2 with --decimal ," -- --ps 1,500e2 --size 1
number two_groups 0 '"product": "10000000"' -- --ps 1,000,000 --size 10
number group_and_decimal_comma 0 '"product": "12345"' -- --decimal , --ps 1.234,5 --size 10
number decimal_comma 0 '"product": "25"' -- --decimal , --ps 2,5 --size 10
number zero_first_group 1 '"code": "not_numeric"' -- --ps 0,010 --size 10
number zero_first_group_comma 0 '"product": "0.1"' -- --decimal , --ps 0,010 --size 10

# ---- Batch: field counts, duplicate columns, record boundaries, Dutch row errors ---------------
printf 'tag,type,state,group,ps,size\nA,vessel,gas,1,2,5,400\nB,vessel,gas,1,"2,5",400\nC,vessel,gas,1,2\n' >"$work/fields.csv"
"$cli" batch --decimal , "$work/fields.csv" >"$work/out"
[[ $? -eq 1 ]] &&
  grep -qxF 'A,,?,false,?,,,,,,"line 2: 7 fields, the header has 6 (quote a decimal comma, or use ; as the delimiter)",97/23/EC,' "$work/out" &&
  grep -q '^B,1,III,' "$work/out" &&
  grep -qF 'C,,?,false,?,,,,,,"line 4: 5 fields, the header has 6' "$work/out" &&
  pass || { fail "batch field counts"; cat "$work/out"; }
printf 'tag;type;state;group;ps;size\nA;vessel;gas;1;2,5;400;x\n' >"$work/fields-nl.csv"
"$cli" batch --lang nl --decimal , "$work/fields-nl.csv" >"$work/out"
grep -qxF 'A,,?,false,?,,,,,,"regel 2: 7 velden, de kopregel heeft er 6",97/23/EC,' "$work/out" && pass ||
  { fail "Dutch field count without the comma hint"; cat "$work/out"; }
printf 'tag,ps,type,state,group,size,PS\nA,1,vessel,gas,1,1,2\n' >"$work/twice.csv"
usage_error batch_column_twice "$cli" batch "$work/twice.csv"
grep -qF "names a column twice: 'ps'" "$work/err" && pass || fail "the doubled column is named"

# An unclosed quote before 100,000 rows: one error row for the record where it starts.
{
  echo tag,type,state,group,ps,size
  for i in 1 2 3; do echo "R$i,vessel,gas,1,10,10"; done
  echo 'Q,vessel,gas,1,"10,10'
  for ((i = 0; i < 100000; ++i)); do echo "S$i,vessel,gas,1,10,10"; done
} >"$work/unclosed.csv"
"$cli" batch "$work/unclosed.csv" >"$work/out"
[[ $? -eq 1 && $(wc -l <"$work/out") -eq 5 ]] &&
  tail -1 "$work/out" | grep -qxF 'Q,,?,false,?,,,,,,line 5: quoted field not closed before the end of the file,97/23/EC,' &&
  pass || { fail "unclosed quote: $(wc -l <"$work/out") lines"; tail -3 "$work/out"; }
"$cli" batch --lang nl "$work/unclosed.csv" >"$work/out"
tail -1 "$work/out" |
  grep -qF 'regel 5: veld tussen aanhalingstekens niet gesloten voor het einde van het bestand' &&
  pass || fail "unclosed quote in Dutch"

# A quoted field over 1 MiB holding lines that look like rows: one error row, no phantom items.
python3 - "$work/long.csv" <<'PY'
import sys
with open(sys.argv[1], "w") as f:
    f.write("tag,type,state,group,ps,size\nA,vessel,gas,1,10,10\n")
    f.write('L,vessel,gas,1,10,"' + "F,vessel,gas,1,1000,1000\n" * 50000 + '"\n')
    f.write("B,vessel,gas,1,10,10\n")
PY
"$cli" batch --format json "$work/long.csv" >"$work/out"
[[ $? -eq 1 && $(wc -l <"$work/out") -eq 3 ]] && sed -n 2p "$work/out" | grep -qF '"line 3: row longer than 1 MiB"' &&
  sed -n 3p "$work/out" | grep -qF '"tag": "B"' && ! grep -qF '"tag": "F"' "$work/out" &&
  pass || { fail "overlong quoted field"; cut -c1-200 "$work/out"; }

# Row and usage errors follow --lang nl.
"$cli" classify --lang nl --type vessel --state gas --group 2 --ps 10 --size 400 --kvi-class b --kvi-purpose 4 2>"$work/err" >/dev/null
grep -qF 'opslagdoel van tabel 2b moet 1 tot 3 zijn (zie keturo-cli classify --help)' "$work/err" && pass ||
  { fail "Dutch purpose error"; cat "$work/err"; }
# dutch_usage NAME TEXT -- COMMAND...: exit 2, one Dutch line
dutch_usage() {
  local name="$1" wanted="$2"
  shift 3
  usage_error "$name" "$@"
  grep -qF -- "$wanted" "$work/err" && pass || { fail "$name: not Dutch"; cat "$work/err"; }
}
dutch_usage nl_unknown_option "onbekende optie '--kleur'" -- "$cli" classify --lang nl --kleur rood
dutch_usage nl_missing_option "optie '--size' ontbreekt" -- "$cli" classify --lang=nl --type vessel --state gas --group 1 --ps 1
dutch_usage nl_no_value "optie '--ps' heeft een waarde nodig" -- "$cli" classify --lang nl --ps --size 10
dutch_usage nl_no_header "de invoer heeft geen kopregel" -- "$cli" batch --lang nl /dev/null
dutch_usage nl_bad_type "--type moet vessel, piping, fired, pressure-accessory of safety-accessory zijn" -- "$cli" classify --lang nl --type ketel --state gas --group 1 --ps 1 --size 1

# ---- Output that is safe to open ------------------------------------------------------------
printf 'tag,type,state,group,ps,size\n=HYPERLINK("http://x"),vessel,gas,1,10,10\n+31,vessel,gas,1,10,10\n-2,vessel,gas,1,10,10\n@SUM(A1),vessel,gas,1,10,10\n"\tT",vessel,gas,1,10,10\nN\0UL,vessel,gas,1,10,10\nBad\377\300,vessel,gas,1,10,10\n' >"$work/unsafe.csv"
"$cli" batch "$work/unsafe.csv" >"$work/out"
cut -d, -f1 "$work/out" >"$work/tags"
tr -d '\000' <"$work/out" | cmp -s - "$work/out" && pass || fail "a NUL in the CSV output"
grep -qxF '"'"'"'=HYPERLINK(""http://x"")"' "$work/tags" && grep -qxF "'+31" "$work/tags" &&
  grep -qxF "'-2" "$work/tags" && grep -qxF "'@SUM(A1)" "$work/tags" && grep -qF "\"'" "$work/tags" &&
  ! grep -q '^[=+@-]' "$work/tags" && pass || { fail "formula guard"; cat "$work/tags"; }
# The guard comes off again on reading, exactly: a list written by batch (or by the desktop
# program) reads back with the tags it had; "'abc" was never guarded and stays as it is.
printf "tag,type,state,group,ps,size\n'=A,vessel,gas,1,10,10\n''-B,vessel,gas,1,10,10\n'abc,vessel,gas,1,10,10\n" >"$work/guarded.csv"
"$cli" batch --format json "$work/guarded.csv" | python3 -c '
import json, sys
tags = [json.loads(line)["tag"] for line in sys.stdin]
sys.exit(0 if tags == ["=A", "'"'"'-B", "'"'"'abc"] else 1)' && pass || fail "guard removed on reading"
"$cli" batch "$work/guarded.csv" | cut -d, -f1 | tail -n +2 >"$work/tags"
printf "'=A\n''-B\n'abc\n" | diff -u - "$work/tags" && pass || fail "guard written again"
"$cli" batch --format json "$work/unsafe.csv" >"$work/out"
python3 -c '
import json, sys
lines = open(sys.argv[1], "rb").read().decode("utf-8").splitlines()  # strict UTF-8
tags = [json.loads(line)["tag"] for line in lines]
assert len(tags) == 7, tags
assert tags[5] == "N\0UL" and tags[6] == "Bad\ufffd\ufffd", tags
' "$work/out" && pass || fail "JSON lines are valid UTF-8"
"$cli" classify --type vessel --state gas --group 1 --ps 10 --size 10 --tag "$(printf 'T1\nCategory:   IV\033[2J')" >"$work/out"
[[ $(grep -c '^Category:' "$work/out") -eq 1 ]] && ! grep -q $'\033' "$work/out" &&
  grep -qxF 'Tag:        T1\nCategory:   IV\x1b[2J' "$work/out" && pass || { fail "text output escapes"; cat -A "$work/out"; }

# The fluid group from hazard statements, TS and flashpoint: derived, agreeing or refused.
expect batch_fluid 1 "$data/fluid.expected.csv" -- "$cli" batch "$data/fluid.csv"
"$cli" classify --type vessel --state gas --hazards 'H 220+H280' --ps 10 --size 100 --format json >"$work/out"
python3 - "$work/out" <<'PY' && pass || { fail "classify --hazards derives the group"; cat "$work/out"; }
import json, sys
item = json.load(open(sys.argv[1]))
assert item["group"] == 1 and item["table"] == 1 and item["category"] == "III", item
assert item["group_reason"] == "group 1: H220 (flammable gas, category 1)", item
PY
"$cli" classify --type vessel --state gas --group 1 --hazards H220 --ps 10 --size 100 >"$work/out" &&
  grep -qxF 'Group:      1: H220 (flammable gas, category 1)' "$work/out" && pass ||
  { fail "an agreeing --group"; cat "$work/out"; }
"$cli" classify --type vessel --state gas --group 1 --ps 10 --size 100 >"$work/out" &&
  ! grep -q '^Group:' "$work/out" && pass || fail "no group line without the fluid's data"
usage_error group_mismatch "$cli" classify --type vessel --state gas --group 2 --hazards H220,H280 --ps 10 --size 100
grep -qF 'group 2 given, but H220 (flammable gas, category 1) makes it group 1' "$work/err" && pass ||
  { fail "the deciding statement is named"; cat "$work/err"; }
usage_error h226_alone "$cli" classify --type vessel --state liquid --hazards H226 --ts 60 --ps 10 --size 100 --lang nl
grep -qF -- '--hazards: H226 (ontvlambare vloeistof, categorie 3) bepaalt de groep alleen met TS en het vlampunt' "$work/err" &&
  pass || { fail "H226 asks for TS and flashpoint"; cat "$work/err"; }
usage_error unknown_statement "$cli" classify --type vessel --state liquid --hazards H220,H999 --ps 10 --size 100
grep -qF -- '--hazards: H999 is no hazard statement of Regulation (EC) No 1272/2008' "$work/err" && pass ||
  fail "an unknown statement is named"
usage_error empty_hazards "$cli" classify --type vessel --state liquid --hazards '' --ps 10 --size 100
usage_error group_missing "$cli" classify --type vessel --state liquid --ps 10 --size 100
# TS above the flashpoint makes group 1 whatever the statements; equal does not. --ts is not --ts350.
"$cli" classify --type piping --state liquid --ts 80 --flashpoint 80 --ps 100 --size 100 --format json >"$work/out"
grep -qF '"table": 9' "$work/out" && grep -qF '"group": 2' "$work/out" && pass || { fail "TS equal to the flashpoint"; cat "$work/out"; }
# (table 7 at 40 bar and DN 200: TS above 350 degrees C gives III, otherwise II)
"$cli" classify --type piping --state gas --group 2 --ts 400 --flashpoint 500 --ps 40 --size 200 --format json >"$work/out"
grep -qF '"table": 7' "$work/out" && grep -qF '"category": "II"' "$work/out" && pass ||
  { fail "--ts does not answer table 7"; cat "$work/out"; }
"$cli" classify --type vessel --state gas --ts 1,500 --flashpoint 40 --group 1 --ps 10 --size 100 >"$work/out"
[[ $? -eq 1 ]] && grep -qF "Error:      --ts: ambiguous number '1,500'" "$work/out" && pass ||
  { fail "a TS that reads two ways"; cat "$work/out"; }

# Accessories: a pressure accessory by V and DN (the higher wins), a safety accessory with and
# without the exception; usage errors for options that do not fit the type.
"$cli" classify --type pressure-accessory --state gas --group 1 --ps 16 --volume 10 --dn 400 --kvi --format json >"$work/out"
python3 - "$work/out" <<'PY' && pass || { fail "pressure accessory: the higher side"; cat "$work/out"; }
import json, sys
d = json.load(open(sys.argv[1]))
assert (d["table"], d["category"], d["rule"], d["product"]) == (6, "III", 2, "6400"), d
assert d["rule_text"].startswith("pressure accessory: volume → table 1, category II"), d
assert d["rule_text"].endswith("the higher applies → category III"), d
assert d["kvi"] == {"applicable": False, "message": "the KVI is not determined for accessories"}, d
PY
"$cli" classify --type drukhoudende\ appendage --state liquid --group 2 --ps 10 --volume 5 >"$work/out" &&
  grep -qxF 'Category:   Art. 3, par. 3  (rule 8 of table 4)' "$work/out" &&
  grep -qxF 'Why:        pressure accessory: volume → table 4, Art. 3, par. 3 (sound engineering practice)' "$work/out" &&
  pass || { fail "pressure accessory by V alone"; cat "$work/out"; }
"$cli" classify --type safety-accessory >"$work/out" &&
  [[ "$(cat "$work/out")" == $'Category:   IV\nWhy:        safety accessory: category IV\nModules:    B+D, B+F, G, H1' ]] &&
  pass || { fail "safety accessory"; cat "$work/out"; }
"$cli" classify --type veiligheidsappendage --protected-category ii --lang nl --format json >"$work/out"
python3 - "$work/out" <<'PY' && pass || { fail "safety accessory: the exception"; cat "$work/out"; }
import json, sys
d = json.load(open(sys.argv[1]))
assert (d["table"], d["category"], d["exception"], d["product"], d["rule"], d["marker"]) == (None, "II", True, None, None, None), d
assert d["rule_text"] == "veiligheidsappendage vervaardigd voor specifieke apparatuur: categorie II, die van de te beveiligen apparatuur (uitzondering)", d
PY
usage_error accessory_size "$cli" classify --type pressure-accessory --state gas --group 1 --ps 16 --size 10
usage_error accessory_no_size "$cli" classify --type pressure-accessory --state gas --group 1 --ps 16
grep -qF "missing option '--volume' or '--dn'" "$work/err" && pass || fail "a pressure accessory needs V or DN"
usage_error volume_for_vessel "$cli" classify --type vessel --state gas --group 1 --ps 16 --size 10 --dn 50
usage_error protected_for_valve "$cli" classify --type pressure-accessory --state gas --group 1 --ps 16 --dn 50 --protected-category II
usage_error protected_word "$cli" classify --type safety-accessory --protected-category V
"$cli" classify --type pressure-accessory --state gas --group 1 --ps 16 --volume 10 --dn abc >"$work/out"
[[ $? -eq 1 ]] && grep -qxF 'Error:      Please enter numeric values' "$work/out" && pass ||
  { fail "a side that does not read"; cat "$work/out"; }

# Assemblies: one row per assembly, in the order first named, with its errors.
expect assemblies_csv 1 "$data/assemblies.expected.csv" -- "$cli" assemblies "$data/assemblies.csv"
"$cli" batch "$data/assemblies.csv" >"$work/out"
grep -qxF 'PSV-1,,IV,false,"B+D, B+F, G, H1",,,,,,,97/23/EC,' "$work/out" &&
  grep -qxF 'PSV-2,,II,true,"A1, D1, E1",,,,,,,97/23/EC,' "$work/out" &&
  grep -qxF 'XV-1,6,III,false,"B1+D, B1+F, B+E, B+C1, H",6400,2,,,,,97/23/EC,' "$work/out" &&
  pass || { fail "batch: accessories"; cat "$work/out"; }
"$cli" assemblies --format json --lang nl "$data/assemblies.csv" >"$work/out"
python3 - "$work/out" <<'PY' && pass || { fail "assemblies JSON"; cat "$work/out"; }
import json, sys
rows = [json.loads(line) for line in open(sys.argv[1])]
assert [r["assembly"] for r in rows] == ["skid-1", "boiler house", "skid-3", "skid-4"], rows
skid = rows[0]
assert skid["items"] == ["V1", "P1", "XV-1", "PSV-1"] and skid["error"] is None, skid
assert skid["integration_category"] == "III" and skid["integration_deciding"] == ["P1", "XV-1"], skid
assert skid["protection_category"] == "II" and skid["protection_covers"] == ["V1"], skid
assert rows[1]["error"] == "'V9', genoemd in protects van 'PSV-2', staat niet in het samenstel", rows[1]
assert rows[3]["protection_covers"] == ["V5"] and rows[3]["integration_category"] == rows[3]["protection_category"] == "Art. 3, par. 3", rows[3]
PY
usage_error assemblies_format "$cli" assemblies --format text "$data/assemblies.csv"
printf 'tag,type,state,group,ps,size\nA,vessel,gas,1,10,100\n' | "$cli" assemblies - >"$work/out" &&
  [[ "$(cat "$work/out")" == "assembly,items,integration_category,integration_modules,protection_category,protection_modules,error" ]] &&
  pass || { fail "a list without assemblies"; cat "$work/out"; }

finish
