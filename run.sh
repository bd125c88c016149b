#!/usr/bin/env bash
# Installs what is missing, builds, provisions the sample workspace when absent, starts the program.
# Shares the build folder with test.sh and builds only what the program needs.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/installer-dependances.sh
./scripts/configurer.sh
cmake --build build -j"$(nproc)" --target quantelio2 quantelio2-cli quantelio_runtime_files
./build/src/quantelio2-cli init-workspace
exec ./build/src/quantelio2 "$@"
