#!/usr/bin/env bash
# Builds Keturo and starts it. Installs missing Debian packages first.
# Arguments are passed to the program (e.g. scripts/run.sh --version).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)" --target keturo keturo-cli
exec build/release/src/app/keturo "$@"
