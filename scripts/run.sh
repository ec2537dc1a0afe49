#!/usr/bin/env bash
# Builds Keturo and starts it. Installs missing Debian packages first.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)"

if [[ -x build/release/src/app/keturo ]]; then
  exec build/release/src/app/keturo "$@"
fi
# Until the desktop program is built, show the command line and one classification.
build/release/src/cli/keturo-cli --help
echo
echo "Example: a 10 L vessel for a dangerous gas at PS 10 bar, with the KVI determination:"
exec build/release/src/cli/keturo-cli classify --type vessel --state gas --group 1 \
  --ps 10 --size 10 --kvi-class a "$@"
