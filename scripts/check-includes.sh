#!/usr/bin/env bash
# Fails when a source file under src/ includes a header of a folder that sits
# above its own: the layers only ever look down. scripts/check-includes.sh [SRC]
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"

# Each folder and the folders it may include, bottom first.
declare -A below=(
  [base]=""
  [platform]="base"
  [format]="base platform"
  [xml]="base platform format"
  [posprinter]="base platform format"
  [dfe]="base platform format xml posprinter"
  [sat]="base platform format xml posprinter dfe"
  [nfce]="base platform format xml posprinter dfe"
  [preview]="base platform format posprinter"
  [textprinter]="base platform format posprinter"
  [report]="base platform format"
  [monitor]="base platform format xml posprinter dfe sat nfce textprinter report"
  # The loyalty documents read requests with the monitor's record helpers and
  # answer with its return file; the monitor reaches them only through its
  # page-printer interface.
  [loyalty]="base platform format xml posprinter dfe textprinter report monitor"
  [app]="base platform format xml posprinter dfe sat nfce textprinter report loyalty monitor"
  [cli]="base platform format xml posprinter dfe sat nfce preview textprinter report loyalty monitor"
)

allowed() {
  local folder="$1" target="$2" file="$3"
  [ "$target" = "$folder" ] && return 0
  [[ " ${below[$folder]} " == *" $target "* ]] && return 0
  # A layout that draws with Qt belongs to the report library wherever its
  # folder sits, so it may use the report engine.
  [ "$target" = report ] && drawsWithQt "$file" && return 0
  return 1
}

# It includes Qt, or its folder lists it (or the source of a header) among
# the files it gives the report library (bx_report_sources in CMakeLists.txt).
drawsWithQt() {
  local file="$1" cmake stem
  grep -q -E '^#include <Q' "$file" && return 0
  cmake="$(dirname "$file")/CMakeLists.txt"
  stem="$(basename "${file%.*}")"
  [ -f "$cmake" ] && sed -n '/bx_report_sources(/,/)/p' "$cmake" | grep -q -w -F "$stem.cpp"
}

status=0
while IFS= read -r -d '' file; do
  relative="${file#"$src"/}"
  folder="${relative%%/*}"
  if [ -z "${below[$folder]+set}" ]; then
    echo "$relative: a pasta '$folder' não está na ordem das camadas de scripts/check-includes.sh"
    status=1
    continue
  fi
  while IFS=: read -r line target; do
    if ! allowed "$folder" "$target" "$file"; then
      echo "$relative:$line: inclui \"$target/...\", uma camada acima de '$folder'"
      status=1
    fi
  done < <(grep -n -o -E '^#include "[a-z]+/' "$file" | sed -E 's/#include "([a-z]+)\//\1/')
done < <(find "$src" -mindepth 2 -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
exit "$status"
