# Sourced by the command-line test scripts: the program under test ($cli, from KETURO_CLI), and
# the scratch folder and tally of tests/shell_checks.sh.
cli="${KETURO_CLI:?set KETURO_CLI}"
[[ "$cli" == /* ]] || cli="$PWD/$cli"
# shellcheck source=../shell_checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../shell_checks.sh"
