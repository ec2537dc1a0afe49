#!/usr/bin/env bash
# Whole-process time of one PED report page to PDF: keturo-cli report --out X.pdf for a vessel of
# category IV, offscreen. Prints every run's wall time, CPU time (user + system) and peak memory
# (maximum resident set size), then the median and the fastest run. Target: under 200 ms.
#   bench/report_time.sh
# Environment: KETURO_BUILD_DIR (default build/release; configured with the release preset and
# keturo-cli built there when missing), REPEAT (measured runs after one unmeasured, default 10).
set -euo pipefail
cd "$(dirname "$0")/.."

repeat="${REPEAT:-10}"
source bench/whole_process.sh
build_targets keturo-cli
cli="$build_dir/src/cli/keturo-cli"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 LANG=C.UTF-8 TZ=UTC
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
report=("$cli" report --out "$work/page.pdf" --description "Buffervat B-101" --lang nl
        --decimal , --type vessel --state gas --group 1 --ps 250 --size 400)

"${report[@]}" # unmeasured: warms the file and font caches, and must succeed
[[ -s "$work/page.pdf" ]] || { echo "no PDF written" >&2; exit 1; }

printf '%-4s %9s %9s %13s\n' run "wall ms" "CPU ms" "peak RSS KiB"
for ((run = 1; run <= repeat; ++run)); do
    rm -f "$work/page.pdf"
    start=$(date +%s%N)
    /usr/bin/time -f '%U %S %M' -o "$work/usage" "${report[@]}"
    end=$(date +%s%N)
    [[ -s "$work/page.pdf" ]] || { echo "run $run wrote no PDF" >&2; exit 1; }
    awk -v run="$run" -v ns="$((end - start))" \
        '{ printf "%-4d %9.1f %9.1f %13d\n", run, ns / 1e6, ($1 + $2) * 1000, $3 }' \
        "$work/usage" | tee -a "$work/runs"
done

wall=$(awk '{ print $2 }' "$work/runs" | median)
cpu=$(awk '{ print $3 }' "$work/runs" | median)
fastest=$(awk '{ print $2 }' "$work/runs" | sort -n | head -n 1)
awk -v n="$repeat" -v w="$wall" -v c="$cpu" -v f="$fastest" 'BEGIN {
    printf "\nmedian of %d runs: %.1f ms wall, %.1f ms CPU; fastest %.1f ms wall", n, w, c, f;
    printf " (target: under 200 ms: %s)\n", w < 200 ? "met" : "not met" }'
