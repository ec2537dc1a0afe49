#!/usr/bin/env bash
# Files out: keturo-cli report --out, batch --report and chart --png never destroy a file and
# never report success on a failed write. After every kind of failure the file that was at the
# target is as it was and nothing is left beside it; a target that is not a regular file is
# refused before any input is read; "-" writes the document to standard output, checked.
# Usage: KETURO_CLI=path/to/keturo-cli output_files_test.sh
set -uo pipefail
# shellcheck source=../cli/harness.sh
source "$(dirname "$0")/../cli/harness.sh"

item=(--type vessel --state gas --group 1 --ps 10 --size 100)
printf 'tag,type,state,group,ps,size\nV-1,vessel,gas,1,10,100\nP-2,piping,gas,2,40,150\n' >"$work/good.csv"
printf 'tag,type,state,group,ps,size\nX,vessel,gas,1,abc,1\n' >"$work/allbad.csv"
old="the report of last year"

# A write past KIB KiB fails as on a full disk (EFBIG), for anyone; the signal of it ignored.
limited() {
  local kib="$1"
  shift
  (trap '' XFSZ; ulimit -f "$kib"; exec "$@")
}

# kept NAME WANTED_STATUS COMMAND...: COMMAND (its target "$work/t/old.pdf", standard input
# empty) fails with WANTED_STATUS and one line on stderr, the old file unchanged, nothing beside it.
kept() {
  local name="$1" wanted="$2"
  shift 2
  rm -rf "$work/t" && mkdir "$work/t" && printf '%s' "$old" >"$work/t/old.pdf"
  "$@" >"$work/out" 2>"$work/err" </dev/null
  local got=$?
  if [[ $got -ne $wanted || $(wc -l <"$work/err") -ne 1 ]]; then
    fail "$name: exit $got, wanted $wanted"; cat "$work/err"; return
  fi
  if [[ "$(cat "$work/t/old.pdf")" != "$old" || "$(ls -A "$work/t")" != old.pdf ]]; then
    fail "$name: the old file was touched: $(ls -A "$work/t")"; return
  fi
  pass
}
t="$work/t/old.pdf"
kept batch_no_header 2 "$cli" batch --report "$t"
kept batch_no_good_row 2 "$cli" batch --report "$t" "$work/allbad.csv"
kept batch_missing_list 2 "$cli" batch --report "$t" "$work/no-such.csv"
kept report_item_error 1 "$cli" report --out "$t" --type vessel --state gas --group 1 --ps ten --size 1
kept report_usage_error 2 "$cli" report --out "$t" --type boiler --state gas --group 1 --ps 1 --size 1
kept report_ambiguous_number 1 "$cli" report --out "$t" --type vessel --state gas --group 1 --ps 1,500 --size 1
kept chart_usage_error 2 "$cli" chart --table 10 --png "$t"
kept report_write_fails 2 limited 16 "$cli" report --out "$t" "${item[@]}"
kept batch_write_fails 2 limited 16 "$cli" batch --report "$t" "$work/good.csv"
kept chart_write_fails 2 limited 8 "$cli" chart --table 1 --png "$t" --scale 2
kept batch_stdout_fails 2 bash -c '"$@" >/dev/full' _ "$cli" batch --report "$t" "$work/good.csv"

# A full file system: a 64 KiB tmpfs in a private mount namespace, 4 KiB of it free. Where this
# machine allows no such namespace the cases are skipped, saying so.
full_disk() {
  local dir="$work/full"
  rm -rf "$dir" "$dir.listing" "$dir.old" && mkdir "$dir"
  unshare -rm bash -c '
    dir="$1" old="$2"
    shift 2
    mount -t tmpfs -o size=64k tmpfs "$dir" || exit 77
    printf "%s" "$old" >"$dir/old.pdf"
    dd if=/dev/zero of="$dir/filler" bs=4k count=14 2>/dev/null
    "$@" 2>"$dir.err"
    status=$?
    ls -A "$dir" | tr "\n" " " >"$dir.listing"
    cat "$dir/old.pdf" >"$dir.old"
    exit $status' _ "$dir" "$old" "$@"
}
if unshare -rm bash -c 'd=$(mktemp -d) && mount -t tmpfs -o size=64k tmpfs "$d"' 2>/dev/null; then
  for command in "report --out $work/full/old.pdf ${item[*]}" \
                 "batch --report $work/full/old.pdf $work/good.csv" \
                 "chart --table 1 --png $work/full/old.pdf"; do
    # shellcheck disable=SC2086 # the words of the command
    full_disk "$cli" $command >/dev/null
    status=$?
    if [[ $status -eq 2 && "$(cat "$work/full.old")" == "$old" &&
          "$(cat "$work/full.listing")" == "filler old.pdf " && $(wc -l <"$work/full.err") -eq 1 ]]; then
      pass
    else
      fail "full disk: $command: exit $status, left $(cat "$work/full.listing")"; cat "$work/full.err"
    fi
  done
else
  echo "SKIPPED: the full file system cases: this machine lets no private mount namespace with a tmpfs be made (unshare -rm, mount -t tmpfs)"
fi

# A target that is not a regular file is refused before anything is read: standard input is a
# pipe that never ends (its writer is this script, which writes nothing).
mkdir "$work/folder"
mkfifo "$work/fifo" "$work/endless"
exec 3<>"$work/endless"
for target in "$work/folder" "$work/fifo" /dev/null; do
  timeout 10 "$cli" batch --report "$target" <&3 >/dev/null 2>"$work/err"
  status=$?
  [[ $status -eq 2 ]] && grep -q 'not a regular file' "$work/err" && pass ||
    fail "batch --report $target: exit $status"
  timeout 10 "$cli" report --out "$target" "${item[@]}" 2>/dev/null
  [[ $? -eq 2 ]] && pass || fail "report --out $target"
  timeout 10 "$cli" chart --table 1 --png "$target" 2>/dev/null
  [[ $? -eq 2 ]] && pass || fail "chart --png $target"
done
exec 3>&-
[[ -d "$work/folder" && -p "$work/fifo" && -c /dev/null ]] && pass || fail "a refused target changed"

# A complete write replaces the old file, keeping its permissions.
printf '%s' "$old" >"$work/replace.pdf" && chmod 600 "$work/replace.pdf"
"$cli" report --out "$work/replace.pdf" "${item[@]}" &&
  [[ "$(head -c 5 "$work/replace.pdf")" == %PDF- && "$(stat -c %a "$work/replace.pdf")" == 600 ]] &&
  pass || fail "report over an old file"

# "-" is standard output: the whole document, checked; a file named - is ./-.
"$cli" report --out - "${item[@]}" >"$work/stdout.pdf" &&
  [[ "$(pdfinfo "$work/stdout.pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }')" == 1 ]] &&
  pass || fail "report --out -"
"$cli" chart --table 1 --png - >"$work/stdout.png" &&
  [[ "$(head -c 8 "$work/stdout.png" | od -An -tx1 | tr -d ' \n')" == 89504e470d0a1a0a ]] &&
  pass || fail "chart --png -"
(cd "$work" && "$cli" report --out ./- "${item[@]}") && [[ "$(head -c 5 "$work/-")" == %PDF- ]] &&
  pass || fail "report --out ./-"
for command in "report --out - ${item[*]}" "chart --table 1 --png -" "chart --table 1 --json" \
               "report --help" "chart --help"; do
  # shellcheck disable=SC2086 # the words of the command
  "$cli" $command >/dev/full 2>"$work/err"
  [[ $? -eq 2 && $(wc -l <"$work/err") -eq 1 ]] && pass || fail "$command to a full stdout"
done
"$cli" batch --report - "$work/good.csv" >/dev/null 2>&1
[[ $? -eq 2 ]] && pass || fail "batch --report - would mix the PDF with the rows"

# report and chart answer --help.
for command in report chart; do
  "$cli" "$command" --help >"$work/out" && head -1 "$work/out" | grep -q "^Usage: keturo-cli $command " &&
    pass || fail "$command --help"
done

finish
