#!/usr/bin/env bash
# Builds the suite and runs every test: first a normal build, then one under
# AddressSanitizer and UndefinedBehaviorSanitizer. Pass --no-sanitizers to skip the second.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/ensure-packages.sh

presets=(dev asan)
[[ ${1:-} == --no-sanitizers ]] && presets=(dev)
jobs=$(nproc)

for preset in "${presets[@]}"; do
  echo "== $preset build" >&2
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
