#!/usr/bin/env bash
# Installs what is needed, builds the programs and runs the main job.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
echo "Bobinix compilado em build/release. A ferramenta de linha de comando ainda não imprime documentos."
