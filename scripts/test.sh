#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test twice: an optimised
# build with warnings as errors, then AddressSanitizer and
# UndefinedBehaviorSanitizer in the São Paulo time zone; then every fuzz
# target for a short while over its corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"

scripts/install-deps.sh
scripts/check-format.sh
# The spooler tests print through a real CUPS scheduler.
scripts/start-cups.sh

cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

scripts/fuzz.sh 20
echo "Todos os testes passaram."
