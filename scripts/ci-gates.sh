#!/usr/bin/env bash
# The quality gates CI runs after the tests (scripts/test.sh):
#   1. formatting and layers: clang-format finds nothing to change in the sources, and the
#      folders of src only include the layers below them (scripts/check-layers.sh);
#   2. the AddressSanitizer + UndefinedBehaviorSanitizer build runs the whole test suite;
#   3. the libFuzzer targets build with clang (warnings as errors) and each runs for a bounded
#      time (FUZZ_SECONDS, default 60) from its seed corpus; any crash, leak or hang fails;
#   4. the Debian package: a release build (without tests) packed with cpack -G DEB; lintian
#      finds no error and no warning in it, its man pages render without warnings, and unpacked
#      into a temporary folder its programs run from there.
#   scripts/ci-gates.sh [format|asan|fuzz|package]...   (no argument: all four)
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
fuzz_seconds="${FUZZ_SECONDS:-60}"
gates=("$@")
if ((${#gates[@]} == 0)); then
    gates=(format asan fuzz package)
fi

check_format() {
    echo "== clang-format"
    local files=()
    mapfile -d '' files < <(find src tests bench fuzz packaging -type f \( -name '*.cpp' -o -name '*.h' \) \
                                 -print0 2>/dev/null | sort -z)
    clang-format --dry-run --Werror "${files[@]}"
    echo "${#files[@]} files formatted"
    echo "== layers"
    bash scripts/check-layers.sh
}

run_asan() {
    echo "== sanitizer build and tests"
    bash scripts/test.sh asan
}

run_fuzzers() {
    echo "== fuzz build (clang)"
    bash scripts/deps.sh
    cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
          -DCMAKE_CXX_COMPILER=clang++ -DKETURO_FUZZ=ON -DKETURO_WITH_QT=OFF \
          -DKETURO_BUILD_TESTS=OFF -DKETURO_WERROR=ON
    cmake --build build/fuzz --parallel "$(nproc)"
    local artifacts="$root/build/fuzz/artifacts"
    mkdir -p "$artifacts"
    local target
    for target in number batch_csv cli_args; do
        echo "== fuzz_$target for ${fuzz_seconds} s"
        # Each run starts in an empty working directory (the argument fuzzer may name files to
        # read) from a copy of the seeds, so the repository's corpus stays as it is.
        local work
        work="$(mktemp -d)"
        cp -r "fuzz/corpus/$target" "$work/corpus"
        if ! (cd "$work" && "$root/build/fuzz/fuzz/fuzz_$target" -max_total_time="$fuzz_seconds" \
                  -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
                  -artifact_prefix="$artifacts/${target}-" corpus >"$work/log" 2>&1); then
            tail -n 60 "$work/log"
            echo "fuzz_$target failed; the input is in $artifacts" >&2
            rm -rf "$work"
            return 1
        fi
        grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)' "$work/log" || true
        rm -rf "$work"
    done
}

build_package() {
    echo "== Debian package"
    bash scripts/deps.sh
    local build="$root/build/package"
    cmake --preset release -B "$build" -DKETURO_BUILD_TESTS=OFF
    cmake --build "$build" --parallel "$(nproc)"
    rm -f "$build"/keturo_*.deb
    (cd "$build" && cpack -G DEB)
    local deb
    deb="$(find "$build" -maxdepth 1 -name 'keturo_*.deb' -print -quit)"
    [[ -n "$deb" ]] || { echo "cpack wrote no .deb" >&2; return 1; }
    dpkg-deb --info "$deb"
    check_lintian "$deb" || return 1
    local unpacked
    unpacked="$(mktemp -d)"
    dpkg-deb -x "$deb" "$unpacked"
    if ! check_unpacked "$unpacked"; then
        rm -rf "$unpacked"
        return 1
    fi
    rm -rf "$unpacked"
    echo "$(basename "$deb") unpacks and runs"
}

# lintian, pedantic and with every tag explained: any error (E:) or warning (W:) fails the gate;
# information (I:), pedantic (P:) and experimental (X:) tags are shown only.
check_lintian() {
    local deb="$1" report
    echo "== lintian $(basename "$deb")"
    report="$(lintian -i -E --pedantic "$deb" 2>&1)" || true
    [[ -z "$report" ]] || echo "$report"
    if grep -Eq '^[EW]: ' <<<"$report"; then
        echo "lintian reports errors or warnings in $(basename "$deb")" >&2
        return 1
    fi
    if grep -Eq '^(internal error|Unknown option)' <<<"$report"; then
        echo "lintian did not run" >&2
        return 1
    fi
}

# A man page renders without a warning from man, groff or the width check.
check_man_page() {
    local page="$1" warnings
    warnings="$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)" || return 1
    if [[ -n "$warnings" ]]; then
        echo "$warnings"
        echo "the man page $(basename "$page") renders with warnings" >&2
        return 1
    fi
}

# The unpacked package holds what a user expects, and its programs run from there.
check_unpacked() {
    local dir="$1" file
    for file in usr/bin/keturo usr/bin/keturo-cli usr/share/man/man1/keturo-cli.1.gz \
                usr/share/man/man1/keturo.1.gz usr/share/doc/keturo/copyright \
                usr/share/doc/keturo/changelog.gz \
                usr/share/bash-completion/completions/keturo-cli \
                usr/share/applications/example.ostrel.Keturo.desktop \
                usr/share/metainfo/example.ostrel.Keturo.metainfo.xml \
                usr/share/icons/hicolor/scalable/apps/example.ostrel.Keturo.svg \
                usr/share/icons/hicolor/48x48/apps/example.ostrel.Keturo.png; do
        [[ -s "$dir/$file" ]] || { echo "the package lacks $file" >&2; return 1; }
    done
    # Called in a condition, where set -e does not act: every step returns its own failure.
    for file in usr/share/man/man1/keturo.1.gz usr/share/man/man1/keturo-cli.1.gz; do
        check_man_page "$dir/$file" || return 1
    done
    bash -n "$dir/usr/share/bash-completion/completions/keturo-cli" || return 1
    "$dir/usr/bin/keturo-cli" --version || return 1
    # The desktop program answers --help and --version without a display or platform plugin.
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$dir/usr/bin/keturo" --help \
        | grep -- '--version' >/dev/null || return 1
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$dir/usr/bin/keturo" --version \
        || return 1
    "$dir/usr/bin/keturo-cli" classify --type vessel --state gas --group 1 --ps 10 --size 10 \
        || return 1
    # The desktop program starts, loads the Dutch main screen and ends (offscreen).
    QT_QPA_PLATFORM=offscreen KETURO_STARTUP_PROBE=main timeout 60 "$dir/usr/bin/keturo" \
        || return 1
}

for gate in "${gates[@]}"; do
    case "$gate" in
    format) check_format ;;
    asan) run_asan ;;
    fuzz) run_fuzzers ;;
    package) build_package ;;
    *)
        echo "unknown gate '$gate' (format, asan, fuzz or package)" >&2
        exit 2
        ;;
    esac
done
echo "all gates passed: ${gates[*]}"
