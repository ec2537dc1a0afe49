# Shared by the whole-process benchmarks (bench/startup.sh, bench/report_time.sh); sourced, not run.

# The build tree: KETURO_BUILD_DIR, default build/release (configured with the release preset).
build_dir="${KETURO_BUILD_DIR:-build/release}"

# Configures the build tree when it is missing and builds the given targets there.
build_targets() {
    if [[ ! -f "$build_dir/CMakeCache.txt" ]]; then
        if [[ "$build_dir" == build/release ]]; then
            cmake --preset release >/dev/null
        else
            cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
        fi
    fi
    cmake --build "$build_dir" --target "$@" >/dev/null
    [[ -x /usr/bin/time ]] || { echo "GNU time (/usr/bin/time, package time) is needed" >&2; exit 2; }
}

# The median of the numbers on standard input, one a line.
median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
