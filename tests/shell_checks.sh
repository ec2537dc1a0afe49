# Sourced by the shell tests: a scratch folder $work removed at exit, and the tally of checks that
# ends a run with the line "N passed, N failed" and its exit status.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

pass() { passed=$((passed + 1)); }
fail() { failed=$((failed + 1)); echo "FAILED: $1"; }

# The closing line; succeeds when no check failed.
finish() {
  echo "$passed passed, $failed failed"
  [[ $failed -eq 0 ]]
}
