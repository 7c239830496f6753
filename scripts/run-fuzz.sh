#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each on its seed corpus for a short
# time (FUZZ_SECONDS, 5 by default). New inputs go to a temporary directory, never into the
# tree; a broken property stops the run with the input that broke it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds=${FUZZ_SECONDS:-5}
targets=(TagFields Codec NewName DatabaseLine Journal Id3v2)
targets+=(PathBytes Pl3 M3u)
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${FUZZ_JOBS:-4}" --target "${targets[@]/#/fuzz_}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in "${targets[@]}"; do
  mkdir -p "$work/$target"
  echo "== fuzz_$target for ${seconds}s" >&2
  build/fuzz/tests/common/fuzz/fuzz_"$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$work/" "$work/$target" "tests/common/fuzz/corpus/$target" 2>&1 |
    grep -E '^(stat::number_of_executed_units|==|SUMMARY|INFO: seed corpus)' || true
  # libFuzzer exits non-zero on a crash; PIPESTATUS keeps its status through grep.
  [[ ${PIPESTATUS[0]} -eq 0 ]] || { echo "fuzz_$target failed" >&2; exit 1; }
done
