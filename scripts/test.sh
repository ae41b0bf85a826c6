#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test twice: an optimised
# build with warnings as errors, then AddressSanitizer and
# UndefinedBehaviorSanitizer in the São Paulo time zone; then every fuzz
# target for a short while over its corpus; then the Windows build under
# wine (scripts/test-windows.sh). The soak (CTest label "soak", a store's day
# against a failing printer, two minutes) runs in the optimised build only.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"
# Compiler cache entries that name paths inside the clone, so that another
# clone of the project reuses them.
export CCACHE_BASEDIR="$PWD"

scripts/install-deps.sh
scripts/check-format.sh
scripts/check-includes.sh
# The spooler tests print through a real CUPS scheduler.
scripts/start-cups.sh

cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs" -LE soak
# Verbose, so that its figures (jobs, faults, memory, descriptors) show.
ctest --preset ci -L soak --verbose

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs" -LE soak

scripts/fuzz.sh 20

# The same core and command-line tool built for Windows, tested under wine.
scripts/test-windows.sh
echo "Todos os testes passaram."
