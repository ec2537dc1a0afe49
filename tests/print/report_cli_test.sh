#!/usr/bin/env bash
# keturo-cli report, batch --report and batch --register: the PDF holds the printed page's texts (read back with
# pdftotext) and one page per classified row (counted with pdfinfo).
# Usage: KETURO_CLI=path/to/keturo-cli report_cli_test.sh
set -uo pipefail
# shellcheck source=../cli/harness.sh
source "$(dirname "$0")/../cli/harness.sh"

pages() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ { print $2 }'; }

# has NAME FILE TEXT...: every TEXT stands in the PDF's text, one line at a time
has() {
  local name="$1" file="$2"
  shift 2
  pdftotext -layout "$file" "$work/text.txt" || { fail "$name: pdftotext"; return; }
  for text in "$@"; do
    grep -qF -- "$text" "$work/text.txt" || { fail "$name: '$text' missing"; return; }
  done
  pass
}

# One Dutch item of table 1 with a comma for decimals.
"$cli" report --out "$work/nl.pdf" --lang nl --decimal , --description "Buffervat B-101" \
  --type vessel --state gas --group 1 --ps 10 --size 100 --unstable yes
[[ $? -eq 0 && "$(pages "$work/nl.pdf")" == 1 ]] && pass || fail "Dutch report: one page"
has "Dutch report" "$work/nl.pdf" "Buffervat B-101" "Uw drukapparatuur is ingedeeld in tabel" \
  "Categorie" "III" "B1+D, B1+F, B+E, B+C1, H" "Ontwerpgegevens :" "Ontwerpdruk PS" "10,00" \
  "Volume V" "100,00" "PS x V" "1000" "Onstabiel Gas" "Ja" "N.v.t." "Tabel 1" "Version 4.0.3"

# The names of 2014/68/EU: the modules (their long category III names on two lines beside their
# two-line caption and in the summary box), the article of sound engineering practice, the
# chart's reference and the directive of the legal notice; nothing of 97/23/EC is left.
"$cli" report --out "$work/2014.pdf" --lang en --directive 2014/68/EU --description "Receiver R-3" \
  --type vessel --state liquid --group 1 --ps 1000 --size 10
[[ $? -eq 0 && "$(pages "$work/2014.pdf")" == 1 ]] && pass || fail "2014/68/EU report: one page"
has "2014/68/EU report" "$work/2014.pdf" "Receiver R-3" "B (design type)+D, B (design type)+F," \
  "B (production type)+E, B (production type)+C2, H" "Art. 4, par. 3" "A2, D1, E1" \
  "B (production type)+D," "Vessels referred to in Article 4(1)(a)(ii)" "Art. 4 par. 3" \
  "under the Pressure Equipment Directive 2014/68/EU,"
for old in "97/23" "B1+" "C1" "Article 3" "Art. 3" "…"; do
  grep -qF -- "$old" "$work/text.txt" && fail "2014/68/EU report: '$old' is left" || pass
done
has "Dutch report per 97/23/EC" "$work/nl.pdf" "Richtlijn Drukapparatuur 97/23/EG" \
  "Art. 3, par. 3" "A1, D1, E1" "In artikel 3, punt 1.1, onder a), eerste streepje"
"$cli" report --out "$work/nl2014.pdf" --lang nl --directive 2014/68/EU --description "Ketel" \
  --type fired --ps 10 --size 1000
has "Dutch report per 2014/68/EU" "$work/nl2014.pdf" "Richtlijn Drukapparatuur 2014/68/EU" \
  "B (productietype)+D, B (productietype)+F, G, H1" "In artikel 4, lid 1, onder b), bedoelde"

# English piping above 350 degrees C: table 7, its exception and the DN captions.
"$cli" report --out "$work/en.pdf" --lang en --description "Steam header" \
  --type piping --state gas --group 2 --ps 40 --size 150 --ts350 yes
[[ $? -eq 0 && "$(pages "$work/en.pdf")" == 1 ]] && pass || fail "English report: one page"
has "English report" "$work/en.pdf" "Steam header" "Pressure equipment is classified in table" \
  "(exception)" "Design Data :" "Design pressure PS" "40.00" "Diameter DN" "150.00" "mm" \
  "PS x DN" "6000" "Temperature > 350 degrees Celcius" "Yes" "Table 7"

# An item that does not classify writes no report.
"$cli" report --out "$work/bad.pdf" --type vessel --state gas --group 1 --ps ten --size 1 \
  2>"$work/err"
[[ $? -eq 1 && ! -e "$work/bad.pdf" ]] && grep -q "no report written" "$work/err" && pass ||
  fail "unclassified item: exit 1, no file"

# Usage errors: no --out, an unwritable file.
"$cli" report --type vessel --state gas --group 1 --ps 1 --size 1 2>/dev/null
[[ $? -eq 2 ]] && pass || fail "report without --out"
"$cli" report --out "$work/none/x.pdf" --type vessel --state gas --group 1 --ps 1 --size 1 \
  2>/dev/null
[[ $? -eq 2 && ! -e "$work/none/x.pdf" ]] && pass || fail "unwritable report"

# A batch of four rows, one of them wrong: three pages, the wrong row says why in its row.
cat >"$work/list.csv" <<'CSV'
tag,type,state,group,ps,size,unstable,ts350
V-1,vessel,gas,1,10,100,no,
P-7,piping,gas,2,40,150,,yes
X-9,vessel,gas,1,abc,100,,
F-5,fired,,,3,50,,
CSV
"$cli" batch --lang en --report "$work/list.pdf" "$work/list.csv" >"$work/rows.csv"
status=$?
[[ $status -eq 1 && "$(pages "$work/list.pdf")" == 3 ]] && pass ||
  fail "batch report: exit $status, $(pages "$work/list.pdf") pages, wanted 1 and 3"
grep -qF "X-9,1,?,false,?,,,,,,\"line 4, column ps: not a number: 'abc'\"" "$work/rows.csv" && pass ||
  fail "batch report: the wrong row names its error"
[[ "$(head -1 "$work/rows.csv")" == \
   "tag,table,category,exception,modules,product,rule,kvi_table,kvi_verdict,kvi_care_note,error,directive,group_reason" ]] &&
  pass || fail "batch report: the columns, the group's reason last"
has "batch report" "$work/list.pdf" "V-1" "P-7" "F-5" "Table 5"
pdftotext "$work/list.pdf" - | grep -q "X-9" && fail "batch report: page for the wrong row" || pass

# A batch without one classified row leaves no report behind.
printf 'tag,type,state,group,ps,size\nX,vessel,gas,1,abc,1\n' >"$work/bad.csv"
"$cli" batch --report "$work/bad-list.pdf" "$work/bad.csv" >/dev/null 2>&1
[[ ! -e "$work/bad-list.pdf" ]] && pass || fail "batch report without pages"

# The register of a list of 100 rows, two of them errors: A4 landscape, three pages (46 lines
# on the first, under the totals, 47 on the next), page N of M on each, the totals per category,
# the errors on their lines; nothing on stderr when it is not a terminal.
{
  echo "tag,type,state,group,ps,size"
  for i in $(seq 1 98); do echo "V-$i,vessel,gas,1,10,100"; done
  echo "=X-99,vessel,gas,1,abc,100"
  echo "T-100,tank,gas,1,1,1"
} >"$work/plant.csv"
"$cli" batch --register "$work/register.pdf" "$work/plant.csv" >"$work/rows.csv" 2>"$work/err"
status=$?
[[ $status -eq 1 && "$(pages "$work/register.pdf")" == 3 && ! -s "$work/err" ]] && pass ||
  fail "register: exit $status, $(pages "$work/register.pdf") pages, stderr '$(cat "$work/err")'"
pdfinfo "$work/register.pdf" | grep -q "Page size: *842 x 595" && pass || fail "register: A4 landscape"
has "register" "$work/register.pdf" "Register of pressure equipment" "Keturo 4.0.3" "100 items" \
  "III: 98" "IV: 0" "Error: 2" "page 1 of 3" "page 2 of 3" "page 3 of 3" "V-98" \
  "=X-99" "Error: line 100, column ps: not a number: 'abc'" "T-100" \
  "Error: line 101, column type: unknown equipment type 'tank'"
[[ "$(pdftotext -f 1 -l 1 "$work/register.pdf" - | grep -c '^V-')" == 46 ]] && pass ||
  fail "register: 46 lines on the first page"
# On a terminal (a pseudo-terminal from script(1)) the progress is shown on stderr.
if command -v script >/dev/null; then
  script -qec "'$cli' batch --register '$work/tty.pdf' '$work/plant.csv' >/dev/null" /dev/null \
    >"$work/tty" 2>&1
  grep -q "page 3 / 3" "$work/tty" && pass || fail "register: no progress on a terminal: $(cat "$work/tty")"
fi
# Dutch, and a target that cannot be written leaves nothing and reads nothing.
"$cli" batch --lang nl --register "$work/register-nl.pdf" "$work/plant.csv" >/dev/null
has "Dutch register" "$work/register-nl.pdf" "Register van drukapparatuur" "pagina 3 van 3" \
  "Totalen per categorie"
# The deciding rule in words, once after the items. With --directive 2014/68/EU the heading and
# the modules use its names, and a text wider than its column (category III's modules) goes on
# over a second line of the item instead of being cut off.
has "register's rules" "$work/register.pdf" "The deciding rules" \
  "Table 1, rule 5: PS > 0.5 bar, V > 1 L, 200 < PS·V ≤ 1000 bar·L → category III"
"$cli" batch --directive 2014/68/EU --register "$work/register-2014.pdf" "$work/plant.csv" >/dev/null
has "register per 2014/68/EU" "$work/register-2014.pdf" \
  "Register of pressure equipment — 2014/68/EU" "B (design type)+D, B (design type)+F," \
  "B (production type)+E," "B (production type)+C2, H"
for old in "B1+" "…"; do
  grep -qF -- "$old" "$work/text.txt" && fail "register per 2014/68/EU: '$old' is left" || pass
done
# Where the group was derived from the fluid's data, its reason stands on the line below the item;
# a group given has none, and a row whose data give no group shows none.
{
  echo "tag,type,state,group,ps,size,hazards,ts,flashpoint"
  echo "A,vessel,gas,,10,100,\"H220,H280\",,"
  echo "B,vessel,liquid,1,10,100,,,"
  echo "C,vessel,liquid,,10,100,H226,,"
} >"$work/fluid.csv"
"$cli" batch --register "$work/fluid.pdf" "$work/fluid.csv" >/dev/null
pdftotext -layout "$work/fluid.pdf" "$work/text.txt"
grep -A1 '^A  ' "$work/text.txt" | tail -1 | grep -qE '^ +group 1: H220 \(flammable gas, category 1\)$' &&
  grep -A1 '^B  ' "$work/text.txt" | tail -1 | grep -q '^C  ' &&
  grep '^C  ' "$work/text.txt" | grep -qE 'Liquid +10 +100 +Error: line 4, column hazards: H226' &&
  pass || { fail "register: the group's reason"; cat "$work/text.txt"; }
# A long tag is written whole, over more lines of its item; only a text longer than six lines
# of its column is cut off, with "…", and its item's other texts stay.
printf 'tag,type,state,group,ps,size\n%s,vessel,gas,1,10,100\n' \
  "Unit 100 compressor skid K-101 second stage discharge buffer vessel end" >"$work/long.csv"
"$cli" batch --register "$work/long.pdf" "$work/long.csv" >/dev/null
has "register of a long tag" "$work/long.pdf" "Unit 100 compressor" "buffer vessel end" \
  "B1+D, B1+F, B+E, B+C1, H"
grep -qF -- "…" "$work/text.txt" && fail "register of a long tag: cut off" || pass
# (a tag of 300,000 letters: the register is written at once, not after minutes of measuring)
printf 'tag,type,state,group,ps,size\n%s,vessel,gas,1,10,100\n' \
  "$(head -c 300000 /dev/zero | tr '\0' T)" >"$work/huge.csv"
"$cli" batch --register "$work/huge.pdf" "$work/huge.csv" >/dev/null
has "register of a huge tag" "$work/huge.pdf" "…" "B1+D, B1+F, B+E, B+C1, H" "page 1 of 1"
# Accessories and assemblies. An accessory's line has its type and category and its rule on the
# line below; the totals count the accessories apart; after the items each assembly with its
# items, the category and modules of its integration (the highest of its items other than safety
# accessories: P1's III, not PSV-1's IV) and of its protection (the highest of the items its
# safety accessory protects: V1's II), or its error; then the deciding rules.
cat >"$work/skid.csv" <<'EOF'
tag,type,state,group,ps,size,volume,dn,protected_category,assembly,protects
V1,vessel,gas,2,10,100,,,,skid-1,
P1,piping,gas,1,16,400,,,,skid-1,
XV-1,pressure-accessory,liquid,2,16,,10,,,skid-1,
PSV-1,safety-accessory,,,,,,,,skid-1,V1 XV-1
V2,vessel,liquid,2,10,100,,,,boiler,
PSV-2,safety-accessory,,,,,,,II,boiler,V9
E1,vessel,gas,1,5,1,,,,,
EOF
for lang in en nl; do
  "$cli" batch --lang "$lang" --register "$work/skid-$lang.pdf" "$work/skid.csv" >/dev/null
  pdftotext -layout "$work/skid-$lang.pdf" "$work/skid-$lang.txt"
done
t="$work/skid-en.txt"
grep -qE 'Error: 0 +Accessories: 3 \(IV: 1; II: 1; Art. 3, par. 3: 1\)$' "$t" &&
  grep -qE 'IV: 0 +III: 1 +II: 1 +I: 0 +Art. 3, par. 3: 2 ' "$t" &&
  grep -qE '^PSV-1 +Safety accessory +IV +B\+D, B\+F, G, H1$' "$t" &&
  grep -A1 '^PSV-1 ' "$t" | tail -1 | grep -qE '^ +safety accessory: category IV$' &&
  grep -A1 '^XV-1 ' "$t" | tail -1 | grep -qE '^ +pressure accessory: volume → table 4, Art. 3' &&
  grep -qE '^XV-1 +Pressure accessory +Liquid +2 +16 +V 10 +4 ' "$t" && pass ||
  { fail "register: the accessories' lines and totals"; cat "$t"; }
# The section as it reads, from its heading to the rules.
sed -n '/^Assemblies$/,/^The deciding rules$/p' "$t" | sed -E 's/ +/ /g; s/^ //' >"$work/section"
cat >"$work/expected" <<'EOF'
Assemblies
Assembly Items Integration Protection
skid-1 V1, P1, XV-1, PSV-1 III — B1+D, B1+F, B+E, B+C1, H II — A1, D1, E1
decided by: P1 decided by: V1
protected: V1, XV-1
boiler V2, PSV-2 Error: 'V9', named in protects of 'PSV-2', is not in the assembly

The deciding rules
EOF
diff "$work/expected" "$work/section" >"$work/diff" && pass ||
  { fail "register: the assemblies' section"; cat "$work/diff"; }
has "Dutch register of assemblies" "$work/skid-nl.pdf" "Samenstellen" "Integratie" "Bescherming" \
  "bepaald door: P1" "beschermd: V1, XV-1" "Appendages: 3 (IV: 1; II: 1; Art. 3, par. 3: 1)" \
  "veiligheidsappendage: categorie IV" "Fout: 'V9', genoemd in protects van 'PSV-2'"
# A list without assemblies has no such section, and no accessories in its totals.
pdftotext "$work/register.pdf" "$work/text.txt"
grep -qE "^Assembl|Accessories" "$work/text.txt" && fail "register without assemblies: a section" ||
  pass
# The section is laid out with the items: 40 items, each its own assembly, fill most of the first
# page; the section (three lines an assembly) starts below them, its heading with its captions,
# and goes on over the next three pages, whose number the first page knows.
{
  echo "tag,type,state,group,ps,size,assembly"
  for i in $(seq 1 40); do echo "V-$i,vessel,gas,1,10,100,unit-$i"; done
} >"$work/units.csv"
"$cli" batch --register "$work/units.pdf" "$work/units.csv" >/dev/null
# (each page read into a file first: grep -q ending a pipe early fails it under pipefail)
pdftotext -f 1 -l 1 -layout "$work/units.pdf" "$work/units-1.txt"
pdftotext -f 4 -l 4 -layout "$work/units.pdf" "$work/units-4.txt"
[[ "$(pages "$work/units.pdf")" == 4 ]] && grep -q "page 1 of 4" "$work/units-1.txt" &&
  grep -A1 '^Assemblies$' "$work/units-1.txt" |
    grep -qE '^Assembly +Items +Integration +Protection$' &&
  grep -qE "^unit-40 +V-40 +III — " "$work/units-4.txt" &&
  grep -q "page 4 of 4" "$work/units-4.txt" && pass ||
  fail "register: the assemblies' section over three pages: $(pages "$work/units.pdf") pages"
"$cli" batch --register "$work/none/r.pdf" "$work/plant.csv" >"$work/out" 2>"$work/err"
[[ $? -eq 2 && ! -s "$work/out" ]] && grep -q "cannot write" "$work/err" && pass ||
  fail "register to a missing folder"
"$cli" batch --register "$work" "$work/plant.csv" >/dev/null 2>&1
[[ $? -eq 2 ]] && pass || fail "register to a folder"
"$cli" batch --register - "$work/plant.csv" >/dev/null 2>&1
[[ $? -eq 2 ]] && pass || fail "register to standard output"

finish
