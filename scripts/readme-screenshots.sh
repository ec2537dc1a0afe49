#!/usr/bin/env bash
# Refreshes the screenshots in docs/images/ that the README, docs/user-guide.md and the AppStream
# metainfo show: the start screen, the Dutch main wizard with a classification, the English main
# wizard with a classification, the Dutch KVI screen with a verdict, the KVI question with Qt's
# Dutch buttons, the Dutch main wizard on a dark palette, the Dutch equipment list, the English
# equipment list with its assemblies, the rule that decided as the English category's tooltip,
# and the English fluid-group dialog.
# Renders them under a virtual display (Xvfb) with the screen-rendering tools of the test tree
# (keturo_screenshots, kvi_screenshots), built when missing.
#   scripts/readme-screenshots.sh [BUILD_DIR]     (default build/default; tests must be on)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/default}"
images=docs/images

if [[ ! -f "$build/CMakeCache.txt" ]]; then
    if [[ "$build" == build/default ]]; then
        cmake --preset default >/dev/null
    else
        cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    fi
fi
cmake --build "$build" --target keturo_screenshots kvi_screenshots >/dev/null

work="$(mktemp -d)"
# Xvfb picks a free display itself and writes its number to the descriptor it is given, so this
# never takes a display another run is using.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
done
[[ -s "$work/display" ]] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }

# A pinned look: the X11 platform at 96 dpi, a fixed locale, settings of this run only.
export DISPLAY=":$(head -n 1 "$work/display")" QT_QPA_PLATFORM=xcb QT_FONT_DPI=96
export LC_ALL=C.UTF-8 LANG=C.UTF-8 TZ=UTC XDG_CONFIG_HOME="$work/config"
"$build/tests/ui/keturo_screenshots" "$work/ui" >/dev/null
"$build/tests/kvi/kvi_screenshots" "$work/kvi" >/dev/null

mkdir -p "$images"
copy() {
    [[ -s "$work/$1" ]] || { echo "no picture $1 was rendered" >&2; exit 1; }
    cp "$work/$1" "$images/$2"
    echo "$images/$2"
}
copy ui/frmSplash.png start-screen.png
copy ui/frmMain-3-classified-table1.png main-wizard-nl.png
copy ui/frmMainEng2-5-classified-table7.png main-wizard-en.png
copy kvi/nl-1b-decided.png kvi-screen-nl.png
copy ui/messagebox-nl-yes-no.png messagebox-nl.png
copy ui/frmMain-dark-classified-table1.png main-wizard-dark.png
copy ui/frmApparatenlijst-nl.png equipment-list-nl.png
copy ui/frmApparatenlijst-en-assemblies.png assemblies-en.png
copy ui/frmMainEng2-rule-tooltip.png main-wizard-rule-tooltip.png
copy ui/fluidGroupDialog-en.png fluid-group-dialog-en.png
