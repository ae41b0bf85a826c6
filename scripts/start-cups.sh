#!/usr/bin/env bash
# Starts the CUPS scheduler when it is not running, for the spooler tests.
# Safe to call again: a running scheduler is left alone.
set -euo pipefail

running() { lpstat -r 2>/dev/null | grep -q "scheduler is running"; }

running && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo mkdir -p /run/cups
# Without -f cupsd puts itself in the background.
$sudo cupsd

for _ in $(seq 1 100); do
  running && exit 0
  sleep 0.1
done
echo "O agendador CUPS não respondeu a 'lpstat -r' em 10 segundos." >&2
exit 1
