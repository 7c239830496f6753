#!/usr/bin/env bash
# Builds the suite and runs every test: first a normal build, then one under
# AddressSanitizer and UndefinedBehaviorSanitizer. Pass --no-sanitizers to skip the second.
# Before them the fuzz targets run a few seconds each on their seeds (scripts/run-fuzz.sh).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/ensure-packages.sh

presets=(dev asan)
[[ ${1:-} == --no-sanitizers ]] && presets=(dev)
jobs=$(nproc)

# First, so that ctest's summary stays the last thing the run prints.
echo "== fuzz targets" >&2
scripts/run-fuzz.sh

for preset in "${presets[@]}"; do
  echo "== $preset build" >&2
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
