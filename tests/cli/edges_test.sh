#!/usr/bin/env bash
# keturo-cli at its edges, as a careless user and as an attacker would try it: a list is never
# written over by its own output, a file name is its bytes, a file is read as the desktop program
# reads it, no column is dropped without a word, and every error says where and why.
# Usage: KETURO_CLI=path/to/keturo-cli edges_test.sh
set -uo pipefail
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"

item=(--type vessel --state gas --group 1 --ps 10 --size 10)
list='tag;type;state;group;ps;size
A;vessel;gas;1;10;2,5
'

# ---- A list is never its own output ---------------------------------------------------------
# refused NAME COMMAND...: run in a fresh folder $d holding L.csv (and a link to it); exit 2,
# nothing on stdout, one line on stderr naming both files, L.csv and the folder unchanged.
refused() {
  local name="$1"
  shift
  "$@" >"$work/out" 2>"$work/err"
  local status=$?
  if [[ $status -ne 2 || -s "$work/out" || $(wc -l <"$work/err") -ne 1 ]]; then
    fail "$name: exit $status, wanted 2 and one line"; cat "$work/err"; return
  fi
  if [[ "$(cat "$d/L.csv")" != "${list%$'\n'}" || "$(ls -A "$d" | tr '\n' ' ')" != "L.csv link.csv " ]]; then
    fail "$name: the folder changed: $(ls -A "$d")"; return
  fi
  grep -q "L.csv\|link.csv\|standard input\|standaardinvoer\|x.pdf" "$work/err" && pass ||
    { fail "$name: the line names neither file"; cat "$work/err"; }
}
fresh() {
  d="$work/same" && rm -rf "$d" && mkdir "$d" && printf '%s' "$list" >"$d/L.csv" &&
    ln -s L.csv "$d/link.csv"
}
while IFS='|' read -r name words; do
  [[ -n "$name" ]] || continue
  fresh
  # shellcheck disable=SC2086 # the words of the case
  eval "set -- $words"
  refused "$name" "$cli" batch "$@" <"$d/L.csv"
done <<'CASES'
register over the list|--register "$d/L.csv" "$d/L.csv"
report over the list|--report "$d/L.csv" "$d/L.csv"
register over standard input|--register "$d/L.csv"
register over standard input named -|--register "$d/L.csv" -
another spelling|--register "$d/./L.csv" "$d/L.csv"
through a symbolic link|--register "$d/link.csv" "$d/L.csv"
the link read, the file written|--report "$d/L.csv" "$d/link.csv"
two outputs one file|--report "$d/x.pdf" --register "$d/./x.pdf" "$d/L.csv"
in Dutch|--lang nl --register "$d/L.csv" "$d/L.csv"
CASES
fresh
ln "$d/L.csv" "$work/hard.csv"
refused "a hard link" "$cli" batch --register "$work/hard.csv" "$d/L.csv"
rm -f "$work/hard.csv"
# A pipe is no file: its rows are read, the register written.
fresh
cat "$d/L.csv" | "$cli" batch --register "$d/x.pdf" >/dev/null 2>&1 &&
  [[ "$(head -c 5 "$d/x.pdf")" == %PDF- ]] && pass || fail "a register of a list from a pipe"

# ---- A name is bytes -------------------------------------------------------------------------
# The named file exists under exactly its bytes; nothing was written under another name.
bytes_case() {
  local name="$1" target="$2"
  shift 2
  rm -rf "$work/b" && mkdir "$work/b" && printf '%s' "$list" >"$work/b/L.csv"
  "$@" >/dev/null 2>"$work/err"
  local status=$?
  if [[ $status -gt 1 || ! -s "$target" ]]; then
    fail "$name: exit $status, $(ls "$work/b" | od -c | head -2)"; cat "$work/err"; return
  fi
  [[ $(ls -A "$work/b" | wc -l) -eq 2 ]] && pass || fail "$name: other files: $(ls -A "$work/b")"
}
name=$'o\xe9.pdf'
bytes_case "report --out" "$work/b/$name" "$cli" report --out "$work/b/$name" "${item[@]}"
bytes_case "batch --report" "$work/b/$name" "$cli" batch --report "$work/b/$name" "$work/b/L.csv"
bytes_case "batch --register" "$work/b/$name" "$cli" batch --register "$work/b/$name" "$work/b/L.csv"
bytes_case "chart --png" "$work/b/c$'\xff'.png" "$cli" chart --table 1 --png "$work/b/c$'\xff'.png"
cp "$work/b/L.csv" "$work/b/l"$'\xe9'".csv" 2>/dev/null
"$cli" batch "$work/b/l"$'\xe9'".csv" >"$work/out" && grep -q '^A,1,' "$work/out" && pass ||
  fail "an input named by bytes that are no UTF-8"
# The error names the file as given, its odd bytes escaped.
"$cli" report --out "$work/none/$name" "${item[@]}" 2>"$work/err"
[[ $? -eq 2 ]] && grep -qF 'none/o\xe9.pdf' "$work/err" && pass ||
  { fail "a name that is no UTF-8 in an error"; cat "$work/err"; }

# ---- One reading of a file -------------------------------------------------------------------
# reads NAME FILE_CONTENT WANTED_LINE [OPTIONS...]: the second line of batch's output.
reads() {
  local name="$1" content="$2" wanted="$3"
  shift 3
  printf '%b' "$content" >"$work/in.csv"
  "$cli" batch "$@" "$work/in.csv" >"$work/out" 2>"$work/err"
  [[ "$(sed -n 2p "$work/out")" == "$wanted" ]] && pass ||
    { fail "$name: $(sed -n 2p "$work/out")"; cat "$work/err"; }
}
amb="A,1,?,false,?,,,,,,\"line 2, column size: ambiguous number '2.000': write 2000, or 2.0 with --decimal .\",97/23/EC,"
reads "semicolon: decimal commas" 'tag;type;state;group;ps;size\nA;vessel;gas;1;10;2.000\n' "$amb"
# PS 10 bar with V 2.5 L (product 25) or V 2 L (product 20): sound engineering practice.
sep25='A,1,"Art. 3, par. 3",false,SEP,25,12,,,,,97/23/EC,'
reads "semicolon, 2,5" 'tag;type;state;group;ps;size\nA;vessel;gas;1;10;2,5\n' "$sep25"
reads "semicolon with --decimal ." 'tag;type;state;group;ps;size\nA;vessel;gas;1;10;2.000\n' \
  'A,1,"Art. 3, par. 3",false,SEP,20,12,,,,,97/23/EC,' --decimal .
reads "comma: decimal points" 'tag,type,state,group,ps,size\nA,vessel,gas,1,10,2.5\n' "$sep25"
reads "tab: decimal points" 'tag\ttype\tstate\tgroup\tps\tsize\nA\tvessel\tgas\t1\t10\t2.5\n' \
  "$sep25"
for delimiter in ';' ',' '\t'; do
  reads "blank lines before a '$delimiter' header" \
    "\n\r\n\ntag${delimiter}type${delimiter}state${delimiter}group${delimiter}ps${delimiter}size\nA${delimiter}vessel${delimiter}gas${delimiter}1${delimiter}10${delimiter}25\n" \
    'A,1,III,false,"B1+D, B1+F, B+E, B+C1, H",250,5,,,,,97/23/EC,'
done

# ---- No column dropped silently --------------------------------------------------------------
for header in kvi_class kvi-class KVI_Class Kvi-Class; do
  reads "column $header" "tag,type,state,group,ps,size,$header,KVI-Purpose\nA,vessel,gas,2,10,400,b,1\n" \
    'A,2,IV,false,"B+D, B+F, G, H1",4000,2,2b,not_compulsory_exception,true,,97/23/EC,'
done
printf 'tag,type,state,group,ps,size,remarks,\nA,vessel,gas,1,10,25,kept,\n' >"$work/in.csv"
for lang in en nl; do
  "$cli" batch --lang "$lang" "$work/in.csv" >"$work/out" 2>"$work/err"
  status=$?
  if [[ $lang == en ]]; then
    want=$'keturo-cli: ignored column \'remarks\'\nketuro-cli: ignored column 8, which has no name'
  else
    want=$'keturo-cli: kolom \'remarks\' genegeerd\nketuro-cli: kolom 8 zonder naam genegeerd'
  fi
  [[ $status -eq 0 && "$(cat "$work/err")" == "$want" && $(wc -l <"$work/out") -eq 2 ]] && pass ||
    { fail "unknown columns named once ($lang): exit $status"; cat "$work/err"; }
done
printf 'tag,type,state,group,ps,size,kvi_class,KVI-Class\n' >"$work/in.csv"
"$cli" batch "$work/in.csv" >/dev/null 2>"$work/err"
[[ $? -eq 2 ]] && grep -q "names a column twice: 'kvi_class'" "$work/err" && pass ||
  fail "a column named twice in two spellings"

# ---- Every error says where and why ----------------------------------------------------------
cat >"$work/errors.csv" <<'CSV'
tag,type,state,group,ps,size,kvi_class,kvi_purpose
E1,tank,gas,1,10,10,,
E2,vessel,gas,1,ten,10,,
E3,vessel,gas,1,10,0,,
E4,vessel,gas,1,"1,500",10,,
E5,vessel,plasma,1,10,10,,
E6,vessel,gas,2,10,400,b,4
E7,vessel,gas,1,10,,,
CSV
while IFS='|' read -r lang row message; do
  [[ -n "$lang" ]] || continue
  "$cli" batch --lang "$lang" "$work/errors.csv" >"$work/out" 2>/dev/null
  got="$(sed -n "$((row + 1))p" "$work/out")"
  [[ "$got" == *"\"$message\""* ]] && pass || fail "error of row $row ($lang): $got"
  "$cli" batch --lang "$lang" --format json "$work/errors.csv" >"$work/out" 2>/dev/null
  sed -n "${row}p" "$work/out" | grep -qF "\"message\": \"$message\"" && pass ||
    fail "JSON error of row $row ($lang): $(sed -n "${row}p" "$work/out")"
done <<'CASES'
en|1|line 2, column type: unknown equipment type 'tank'
nl|1|regel 2, kolom type: onbekend type drukapparatuur 'tank'
en|2|line 3, column ps: not a number: 'ten'
nl|2|regel 3, kolom ps: geen getal: 'ten'
en|3|line 4, column size: Volume must be greater than 0: '0'
nl|3|regel 4, kolom size: Volume moet groter zijn dan 0: '0'
en|4|line 5, column ps: ambiguous number '1,500': write 1500, or 1,5 with --decimal ,
nl|4|regel 5, kolom ps: dubbelzinnig getal '1,500': schrijf 1500, of 1,5 met --decimal ,
en|5|line 6, column state: unknown fluid state 'plasma'
en|6|line 7, column kvi_purpose: storage purpose of table 2b must be 1 to 3
en|7|line 8, column size: no value
nl|7|regel 8, kolom size: geen waarde
CASES

# A write that fails says why, as the system says it: a full file system, a read-only one. Such
# file systems are made in a private mount namespace; where this machine allows none, the cases
# are skipped, saying so.
if unshare -rm bash -c 'd=$(mktemp -d) && mount -t tmpfs -o size=64k tmpfs "$d"' 2>/dev/null; then
  mkdir -p "$work/fs"
  printf 'tag,type,state,group,ps,size\n' >"$work/big.csv"
  for i in $(seq 1 400); do echo "V-$i,vessel,gas,1,10,100" >>"$work/big.csv"; done
  while IFS='|' read -r name options command; do
    [[ -n "$name" ]] || continue
    # shellcheck disable=SC2086 # the words of the case
    unshare -rm bash -c '
      dir="$1" options="$2"
      shift 2
      mount -t tmpfs -o "$options" tmpfs "$dir" || exit 77
      [[ "$options" == *size* ]] && dd if=/dev/zero of="$dir/filler" bs=4k count=14 2>/dev/null
      exec "$@"' _ "$work/fs" "$options" "$cli" $command >/dev/null 2>"$work/err" </dev/null
    status=$?
    case "$name" in
      full*) want="No space left on device" ;;
      *) want="Read-only file system" ;;
    esac
    [[ $status -eq 2 && $(wc -l <"$work/err") -eq 1 ]] && grep -qF "$want" "$work/err" && pass ||
      { fail "$name: exit $status"; cat "$work/err"; }
  done <<CASES
full: report|size=64k|report --out $work/fs/r.pdf ${item[*]}
full: register|size=64k|batch --register $work/fs/r.pdf $work/big.csv
full: register in Dutch|size=64k|batch --lang nl --register $work/fs/r.pdf $work/big.csv
read-only: register|ro|batch --register $work/fs/r.pdf $work/big.csv
read-only: report|ro|batch --report $work/fs/r.pdf $work/big.csv
CASES
  # Refused before the list is read: standard input is a pipe that never ends.
  mkfifo "$work/endless"
  exec 3<>"$work/endless"
  timeout 20 unshare -rm bash -c 'mount -t tmpfs -o ro tmpfs "$1" && shift && exec "$@"' _ \
    "$work/fs" "$cli" batch --register "$work/fs/r.pdf" <&3 >/dev/null 2>"$work/err"
  status=$?
  exec 3>&-
  [[ $status -eq 2 ]] && grep -qF "Read-only file system" "$work/err" && pass ||
    { fail "a register target that cannot be written is refused first: exit $status"; cat "$work/err"; }
else
  echo "SKIPPED: full and read-only file systems: this machine lets no private mount namespace with a tmpfs be made (unshare -rm, mount -t tmpfs)"
fi
# A folder that is not there: the system's reason, the program's words in Dutch.
"$cli" batch --lang nl --register "$work/no/such/r.pdf" "$work/errors.csv" >/dev/null 2>"$work/err"
[[ $? -eq 2 ]] && grep -qxF "keturo-cli: kan niet schrijven: '$work/no/such/r.pdf': No such file or directory" "$work/err" &&
  pass || { fail "a register in a folder that is not there, in Dutch"; cat "$work/err"; }

finish
