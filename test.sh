#!/usr/bin/env bash
# Installs what is missing, builds, runs every test. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/installer-dependances.sh
./scripts/configurer.sh -DQUANTELIO_TESTS=ON -DQUANTELIO_BENCH=ON
cmake --build build -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"
