#!/usr/bin/env bash
# The equipment list at scale, in the release build: opening 100,000 rows in the window (time,
# peak memory), scrolling, sorting, filtering, and writing the register of 10,000 items (time,
# size); then keturo-cli batch --register on the same 10,000 items for comparison.
#   bench/list_open.sh [ROWS] [REGISTER_ITEMS]
set -euo pipefail
cd "$(dirname "$0")/.."
rows="${1:-100000}"
items="${2:-10000}"
cmake --preset release >/dev/null
cmake --build --preset release --parallel 2 --target list_bench keturo-cli >/dev/null
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 TZ=UTC
build/release/bench/list_bench "$rows" "$items"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
{
  echo "tag,type,state,group,ps,size"
  for ((i = 0; i < items; i++)); do echo "T-$i,vessel,gas,$((i % 2 + 1)),$((i % 97)).5,$((i % 501 + 1))"; done
} >"$work/list.csv"
/usr/bin/time -f "%e s %M KB" -o "$work/time" \
  build/release/src/cli/keturo-cli batch --register "$work/register.pdf" "$work/list.csv" >/dev/null
printf '%-44s %s, %s bytes\n' "keturo-cli batch --register, $items items" "$(cat "$work/time")" \
  "$(stat -c %s "$work/register.pdf")"
