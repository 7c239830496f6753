#!/usr/bin/env bash
# The menu entries and the software centre's description, checked by the desktop's own tools.
# Any remark (even a hint) fails: the files are small enough to keep clean.
set -uo pipefail
source_dir=$1
version=$2
status=0

if ! command -v desktop-file-validate >/dev/null; then
  echo "SKIP: desktop-file-validate is not installed (package desktop-file-utils)"
  exit 77
fi
for entry in velmora quillet dorvane; do
  out=$(desktop-file-validate "$source_dir/desktop/$entry.desktop" 2>&1)
  if [[ $? -ne 0 || -n $out ]]; then
    echo "$entry.desktop: $out"
    status=1
  fi
done

metainfo="$source_dir/desktop/net.tarvish.Velmora.metainfo.xml"
if command -v appstreamcli >/dev/null; then
  if ! appstreamcli validate --no-net "$metainfo"; then
    status=1
  fi
else
  echo "appstreamcli is not installed (package appstream): metainfo not validated"
fi
# The newest release the software centre shows is the version being built.
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
if [[ $newest != "$version" ]]; then
  echo "metainfo: newest release is '$newest', the project's version is $version"
  status=1
fi
# Every program's entry names an icon the suite installs.
for entry in velmora quillet dorvane; do
  icon=$(sed -n 's/^Icon=//p' "$source_dir/desktop/$entry.desktop")
  if [[ ! -f $source_dir/desktop/icons/$icon.svg ]]; then
    echo "$entry.desktop: icon '$icon' has no desktop/icons/$icon.svg"
    status=1
  fi
done
# The .pl3 file type: the desktop's own tool reads it, and .pl3 files get the type the player's
# entry names.
if command -v update-mime-database >/dev/null; then
  data=$(mktemp -d)
  mime=$data/mime
  mkdir -p "$mime/packages"
  cp "$source_dir/desktop/mime/velmora.xml" "$mime/packages/"
  out=$(XDG_DATA_HOME=$data XDG_DATA_DIRS=$data update-mime-database "$mime" 2>&1)
  if [[ -n $out ]] || ! grep -qx '50:audio/x-velmora-playlist:\*.pl3' "$mime/globs2"; then
    echo "mime/velmora.xml: $out"
    status=1
  fi
  rm -rf "$data"
fi
grep -q '^MimeType=.*audio/x-velmora-playlist;' "$source_dir/desktop/velmora.desktop" ||
  { echo "velmora.desktop does not open .pl3 playlists"; status=1; }
# Each entry ties the program's windows to it and is hidden when the program is gone.
for entry in velmora quillet dorvane; do
  for key in "StartupWMClass=$entry" "TryExec=$entry"; do
    grep -qx "$key" "$source_dir/desktop/$entry.desktop" || { echo "$entry.desktop lacks $key"; status=1; }
  done
done
exit $status
