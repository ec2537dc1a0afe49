#!/usr/bin/env bash
# The desktop program's command line: --help and --version answered without a display or a
# platform plugin, mistakes refused with exit status 2, Qt's own options accepted.
# Usage: KETURO=path/to/keturo keturo_args_test.sh
set -uo pipefail
keturo="${KETURO:?set KETURO}"
# shellcheck source=../shell_checks.sh
source "$(dirname "$0")/../shell_checks.sh"

# No display, no platform chosen: what a packager's build machine or a terminal login has.
bare=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

# run NAME WANTED_STATUS COMMAND...: runs with stdout and stderr kept in $work.
run() {
  local name="$1" status="$2"
  shift 2
  timeout 30 "$@" >"$work/out" 2>"$work/err" </dev/null
  local got=$?
  if [[ $got -ne $status ]]; then
    fail "$name: exit status $got, wanted $status"
    cat "$work/err"
    return 1
  fi
}

for option in --help -h; do
  if run "help $option" 0 "${bare[@]}" "$keturo" "$option"; then
    if grep -q '^Usage: keturo \[options\]' "$work/out" && grep -q -- '--version' "$work/out" &&
       grep -q -- '--help' "$work/out" && [[ ! -s "$work/err" ]]; then
      pass
    else
      fail "help $option: usage text"; cat "$work/out"
    fi
  fi
done
# Qt's own options are not offered in the usage text.
if grep -q -- '-platform\|-style' "$work/out"; then fail "help lists Qt's options"; else pass; fi

for option in --version -v; do
  if run "version $option" 0 "${bare[@]}" "$keturo" "$option"; then
    grep -qx 'keturo 4.0.3' "$work/out" && pass || fail "version $option: $(cat "$work/out")"
  fi
done

# Mistakes: exit 2, nothing on stdout, a line naming the program and the mistake on stderr.
mistake() {
  local name="$1" words="$2"
  shift 2
  if run "$name" 2 "${bare[@]}" "$keturo" "$@"; then
    if [[ ! -s "$work/out" ]] && grep -q "^keturo: .*$words" "$work/err"; then
      pass
    else
      fail "$name: message"; cat "$work/err"
    fi
  fi
}
mistake unknown_option "bogus" --bogus
mistake argument "equipment.csv" equipment.csv
mistake option_without_value "platform" -platform

# Qt's own options reach Qt: the program starts on the start screen and ends (probe).
if run qt_options 0 env KETURO_STARTUP_PROBE=splash QT_QPA_PLATFORM=minimal "$keturo" \
       -platform offscreen -style fusion; then
  pass
fi

finish
