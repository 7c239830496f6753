#!/usr/bin/env bash
# Debian's own checker on the package: any error or warning fails. The remarks kept are
# overridden, each with its reason, in desktop/debian/lintian-overrides.
set -euo pipefail
build_dir=$1
version=$2

for tool in cpack dpkg-shlibdeps lintian; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (packages dpkg-dev and lintian)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; echo "FAIL: cpack did not build the package"; exit 1; }
deb="$work/out/velmora_${version}_amd64.deb"
# lintian ends with 0 even when it reports; the tags decide.
lintian --pedantic -I -E --fail-on none "$deb" 2>&1 | grep -v '^running with root privileges' |
  tee "$work/tags" || true
if grep -qE '^[EW]: ' "$work/tags"; then
  echo "FAIL: lintian reports errors or warnings"
  exit 1
fi
echo "== lintian: no error or warning"
