# Sourced by the command-line test scripts: the program under test ($cli, from KETURO_CLI), a work
# folder ($work) removed at the end, and the tally of the checks.
cli="${KETURO_CLI:?set KETURO_CLI}"
[[ "$cli" == /* ]] || cli="$PWD/$cli"
work="$(mktemp -d)" && trap 'rm -rf "$work"' EXIT
declare -i passed=0 failed=0
pass() { passed+=1; }
fail() {
  failed+=1
  echo "FAILED: $1"
}
# The tally, and the script's status.
finish() {
  echo "$passed passed, $failed failed"
  [[ $failed -eq 0 ]]
}
