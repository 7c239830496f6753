#!/usr/bin/env bash
# Fails when a source file differs from what clang-format makes of it. Version 15 is the first
# that knows InsertBraces; Debian 12 ships it beside its default 14.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
mapfile -t files < <(git ls-files -co --exclude-standard -- \
  'common/*.cpp' 'common/*.h' 'player/*.cpp' 'player/*.h' 'renamer/*.cpp' 'renamer/*.h' \
  'scanner/*.cpp' 'scanner/*.h' 'tagsource/*.cpp' 'tagsource/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h')
[[ ${#files[@]} -eq 0 ]] && exit 0
clang-format-15 --dry-run --Werror "${files[@]}"
