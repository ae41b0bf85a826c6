#!/usr/bin/env bash
# The layer check passes a tree that only looks down and fails one that looks
# up, naming the file, the line and the layer.
set -euo pipefail
check="$(dirname "$0")/../../scripts/check-includes.sh"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT

mkdir -p "$tree/base" "$tree/format" "$tree/sat" "$tree/nfce"
printf '#include "base/Errors.h"\n' >"$tree/format/Numbers.cpp"
printf '#include "format/Numbers.h"\n#include "base/Errors.h"\n' >"$tree/nfce/NFe.h"
"$check" "$tree" >/dev/null || { echo "a tree that only looks down was refused"; exit 1; }

printf '#include "base/Errors.h"\n#include "sat/CFe.h"\n' >"$tree/nfce/NFe.cpp"
if output="$("$check" "$tree")"; then
  echo "an include from nfce into sat passed"; exit 1
fi
grep -q 'nfce/NFe.cpp:2: inclui "sat/...", uma camada acima de' <<<"$output" ||
  { echo "unexpected report: $output"; exit 1; }

rm "$tree/nfce/NFe.cpp"
mkdir -p "$tree/report"
printf '#include "report/Report.h"\n' >"$tree/nfce/DANFeReport.h"
if "$check" "$tree" >/dev/null; then
  echo "a document file that does not draw with Qt included the report engine"; exit 1
fi
printf 'bx_report_sources(\n  DANFeReport.cpp)\n' >"$tree/nfce/CMakeLists.txt"
"$check" "$tree" >/dev/null || { echo "a layout the report library builds was refused"; exit 1; }

mkdir -p "$tree/unknown"
printf '// nothing\n' >"$tree/unknown/A.h"
if "$check" "$tree" >/dev/null; then
  echo "a folder outside the layer order passed"; exit 1
fi
echo ok
