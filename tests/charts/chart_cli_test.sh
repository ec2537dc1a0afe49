#!/usr/bin/env bash
# keturo-cli chart: the JSON shape, the PNG export and the usage errors.
set -u
cli="${KETURO_CLI:?KETURO_CLI must name the keturo-cli program}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# JSON of chart 1 with the marker of PS 10 bar and V 100 L.
if "$cli" chart --table 1 --lang nl --ps 10 --size 100 --json >"$work/t1.json" 2>"$work/err"; then
    python3 - "$work/t1.json" <<'PY' || fail "chart 1 JSON shape"
import json, sys
chart = json.load(open(sys.argv[1]))
assert set(chart) == {"chart", "lang", "directive", "frame", "segments", "texts", "marker"}, chart.keys()
assert chart["chart"] == "1" and chart["lang"] == "nl" and chart["directive"] == "97/23/EC"
assert chart["frame"] == {"width": 6855, "height": 3975}
assert chart["marker"] == {"left": 2530.0, "top": 2470.0, "visible": True}, chart["marker"]
for s in chart["segments"]:
    assert set(s) == {"from", "to", "width", "style"}
    assert len(s["from"]) == 2 and len(s["to"]) == 2
    assert s["style"] in ("solid", "dashed", "dotted", "dashdotdot")
    assert isinstance(s["width"], int) and s["width"] > 0
for t in chart["texts"]:
    assert set(t) == {"text", "x", "y"}
    assert 0 <= t["x"] <= 6855 and 0 <= t["y"] <= 3975, t
texts = [t["text"] for t in chart["texts"]]
for wanted in (" PS * V = 1000 ", "Tabel 1", "PED niet van toepassing", "PS (bar)", "V (L)"):
    assert wanted in texts, wanted
# The PS * V = 1000 line from (1, 1000) to (2000, 0.5), in twips.
ends = [(tuple(s["from"]), tuple(s["to"])) for s in chart["segments"]]
assert ((1500.0, 1440.0), (3282.556, 3222.556)) in ends, ends
PY
else
    fail "chart --json exited $?: $(cat "$work/err")"
fi

# KVI chart 7b in English carries the Dutch texts; a marker outside the frame is not visible.
"$cli" chart --kvi-table 7b --lang en --ps 1 --size 0.001 --json >"$work/k7b.json" 2>/dev/null
python3 - "$work/k7b.json" <<'PY' || fail "chart 7b JSON"
import json, sys
chart = json.load(open(sys.argv[1]))
assert chart["chart"] == "7b" and chart["lang"] == "en"
assert "directive" not in chart  # the KVI charts are national
assert chart["marker"] == {"left": -170.0, "top": 3010.0, "visible": False}, chart["marker"]
assert "KVI Tabel 7b" in [t["text"] for t in chart["texts"]]
PY

# --directive 2014/68/EU: the same lines, the texts with the names of 2014/68/EU.
"$cli" chart --table 4 --lang en --json >"$work/t4-97.json" 2>/dev/null
"$cli" chart --table 4 --lang en --directive 2014/68/EU --json >"$work/t4-2014.json" 2>/dev/null
python3 - "$work/t4-97.json" "$work/t4-2014.json" <<'PY' || fail "chart 4 per 2014/68/EU"
import json, sys
ped97, ped2014 = (json.load(open(path)) for path in sys.argv[1:])
assert ped97["directive"] == "97/23/EC" and ped2014["directive"] == "2014/68/EU"
assert ped97["segments"] == ped2014["segments"]
texts97 = " ".join(t["text"] for t in ped97["texts"])
texts = " ".join(t["text"] for t in ped2014["texts"])
for old in ("Article 3, Section 1.1 (b)", "Article 3, Section 2.3", "(Module B1)", "Art. 3 par. 3"):
    assert old in texts97 and old not in texts, old
for new in ("Vessels referred to in Article 4(1)(a)(ii), second indent", "Article 4(2)(c)",
            "(Module B (design type))", "Art. 4 par. 3"):
    assert new in texts, new
PY

# No marker given: parked and not visible. PS 0: on the size axis.
"$cli" chart --table 9 --json 2>/dev/null | python3 -c '
import json, sys
m = json.load(sys.stdin)["marker"]
assert m == {"left": 910.0, "top": 3550.0, "visible": False}, m' || fail "parked marker"
"$cli" chart --table 9 --ps 0 --size 100 --json 2>/dev/null | python3 -c '
import json, sys
m = json.load(sys.stdin)["marker"]
assert m == {"left": 2530.0, "top": 3550.0, "visible": True}, m' || fail "PS 0 marker"

# PNG at scale 1 and 2.
for scale in 1 2; do
    if "$cli" chart --kvi-table 6b --lang nl --ps 12 --size 80 --png "$work/k6b-$scale.png" \
        --scale "$scale" 2>"$work/err"; then
        python3 - "$work/k6b-$scale.png" "$scale" <<'PY' || fail "PNG size at scale $scale"
import struct, sys
data = open(sys.argv[1], "rb").read(24)
assert data[:8] == b"\x89PNG\r\n\x1a\n"
width, height = struct.unpack(">II", data[16:24])
scale = int(sys.argv[2])
assert (width, height) == (457 * scale, 265 * scale), (width, height)
PY
    else
        fail "chart --png exited $?: $(cat "$work/err")"
    fi
done

# Usage errors: exit 2 and one line on stderr, nothing on stdout.
usage() {
    "$cli" chart "$@" >"$work/out" 2>"$work/err"
    local code=$?
    [ "$code" -eq 2 ] || fail "chart $* exited $code, not 2"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "chart $*: stderr is not one line: $(cat "$work/err")"
    [ ! -s "$work/out" ] || fail "chart $*: wrote to stdout"
}
usage --table 10 --json
usage --table 0 --json
usage --kvi-table 5a --json
usage --table 1 --kvi-table 1a --json
usage --json
usage --table 1
usage --table 1 --json --png "$work/x.png"
usage --table 1 --json --ps abc --size 1
usage --table 1 --json --ps 1 --size inf
usage --table 1 --json --ps nan --size 1
usage --table 1 --json --ps 1,5 --size 1
usage --table 1 --json --ps 1
usage --table 1 --json --ps 1 --size 0
usage --table 1 --json --ps 1 --size -4
usage --table 1 --json --lang de
usage --table 1 --png "$work/x.png" --scale 0
usage --table 1 --png "$work/x.png" --scale 11
usage --table 1 --png "$work/x.png" --scale two
usage --table 1 --png "$work/no/such/dir/x.png"
usage --table 1 --json --bogus
usage --table 1 --json --directive 97/23/EG
usage --table 1 --json --directive
[ ! -e "$work/x.png" ] || fail "a failed command left a PNG behind"

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "all chart CLI checks passed"
