#!/usr/bin/env bash
# Builds Keturo and runs every test through ctest. Installs missing Debian packages first.
#   scripts/test.sh            the default build (warnings as errors)
#   scripts/test.sh asan       the AddressSanitizer + UndefinedBehaviorSanitizer build
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"

bash scripts/deps.sh

# Tests never depend on the machine: no display, a pinned locale and time zone.
export QT_QPA_PLATFORM=offscreen
export LC_ALL=C.UTF-8 LANG=C.UTF-8 TZ=UTC

cmake --preset "$preset"
cmake --build --preset "$preset" --parallel "$(nproc)"
ctest --preset "$preset" --parallel "$(nproc)"
