#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one for a while over
# its corpus in fuzz/corpus/<target>: scripts/fuzz.sh [seconds per target] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
shift || true
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target fuzzers
targets=("$@")
if [ "${#targets[@]}" -eq 0 ]; then
  mapfile -t targets < <(cd build/fuzz/fuzz && ls fuzz_* | sort)
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=()
for target in "${targets[@]}"; do
  # New inputs go to a scratch folder so the committed corpus stays small.
  mkdir -p "$work/$target" "fuzz/corpus/$target"
  echo "== $target (${seconds}s)"
  status=0
  build/fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$work/$target-" \
    "$work/$target" "fuzz/corpus/$target" >"$work/$target.log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|==|SUMMARY|.*ERROR)' \
    "$work/$target.log" || true
  # A failing run counts whatever it left behind: an artifact, or only a
  # non-zero status (a fuzzer that could not start, a signal, a sanitizer
  # report without an input).
  artifacts=("$work/$target"-*)
  if [ "$status" -ne 0 ] || [ -e "${artifacts[0]}" ]; then
    echo "Falha encontrada por $target (estado $status):"
    tail -n 30 "$work/$target.log"
    for f in "${artifacts[@]}"; do
      [ -e "$f" ] && cp "$f" fuzz/ && echo "entrada guardada em fuzz/$(basename "$f")"
    done
    failed+=("$target")
  fi
done
if [ "${#failed[@]}" -gt 0 ]; then
  echo "Alvos com falha: ${failed[*]}" >&2
  exit 1
fi
