#!/usr/bin/env bash
# Builds the Debian package from the build tree, unpacks it into a temporary root and runs the
# installed programs from there: they must start from bin/ and find their data in share/velmora/.
set -euo pipefail
build_dir=$1
version=$2

for tool in cpack dpkg-deb dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (package dpkg-dev)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack did not build the package"; }
deb="$work/out/velmora_${version}_amd64.deb"
[[ -f $deb ]] || fail "no $(basename "$deb"); cpack wrote: $(ls "$work/out")"

# Reproducible: a second package of the same build is the same bytes.
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/again" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "the second cpack did not build the package"; }
cmp "$deb" "$work/again/$(basename "$deb")" || fail "two packages of one build differ"

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' | sort >"$work/files"
echo "== files of $(basename "$deb")"
cat "$work/files"
for path in /usr/bin/velmora /usr/bin/quillet /usr/bin/dorvane \
  /usr/libexec/velmora/quillet-window /usr/libexec/velmora/dorvane-window \
  /usr/share/velmora/Data.dat /usr/share/doc/velmora/readme.txt \
  /usr/share/doc/velmora/copyright /usr/share/doc/velmora/changelog.gz \
  /usr/share/man/man1/velmora.1.gz /usr/share/man/man1/quillet.1.gz \
  /usr/share/man/man1/dorvane.1.gz \
  /usr/share/applications/velmora.desktop /usr/share/applications/quillet.desktop \
  /usr/share/applications/dorvane.desktop \
  /usr/share/icons/hicolor/scalable/apps/velmora.svg \
  /usr/share/icons/hicolor/scalable/apps/quillet.svg \
  /usr/share/icons/hicolor/scalable/apps/dorvane.svg \
  /usr/share/metainfo/net.tarvish.Velmora.metainfo.xml /usr/share/mime/packages/velmora.xml \
  /usr/share/locale/de/LC_MESSAGES/velmora-cli.mo \
  /usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/{velmora,quillet,dorvane}.png; do
  grep -qx "$path" "$work/files" || fail "the package lacks $path"
done
# The window programs are helpers, started by quillet and dorvane, not commands on the PATH.
if grep -E '^/usr/bin/.*-window$' "$work/files"; then
  fail "a window program is on the PATH"
fi
# Nothing of the build itself: no tests, benchmarks or picture makers.
if grep -E '/(tst_|bench_|make_about_picture|dorvane_pictures)' "$work/files"; then
  fail "the package holds build tools"
fi

depends=$(dpkg-deb -f "$deb" Depends)
echo "== Depends: $depends"
for lib in libqt6widgets6 libqt6dbus6 libmpv2 libfluidsynth3 qt6-qpa-plugins; do
  [[ $depends == *"$lib"* ]] || fail "Depends lacks $lib"
done

for versioned in "libmpv2 (>= 0.35)" "libfluidsynth3 (>= 2.3)"; do
  [[ $depends == *"$versioned"* ]] || fail "Depends lacks $versioned"
done

dpkg -x "$deb" "$work/root"
# Each manual page is made from its program's --help: every long option of it is on the page.
for program in dorvane quillet velmora; do
  page=$(zcat "$work/root/usr/share/man/man1/$program.1.gz")
  [[ $page == *".TH ${program^^} "* && $page == *'.SH EXAMPLES'* && $page == *'.SH FILES'* ]] ||
    fail "$program.1 lacks its title, examples or files"
  for option in $("$work/root/usr/bin/$program" --help | grep -oE -- '--[a-z][a-z-]+' | sort -u); do
    [[ $page == *"${option//-/\\-}"* ]] || fail "$program.1 lacks $option"
  done
done
for program in dorvane quillet velmora; do
  out=$("$work/root/usr/bin/$program" --help) || fail "installed $program --help failed"
  [[ $out == "Usage: $program "* ]] || fail "installed $program --help printed: $out"
done
# The installed command lines find their German texts in share/locale (where the locale can be
# generated for the test).
mkdir "$work/locales"
if localedef -i de_DE -f UTF-8 "$work/locales/de_DE.UTF-8" 2>/dev/null; then
  out=$(env -u LC_ALL -u LANGUAGE -u LC_MESSAGES LOCPATH="$work/locales" LANG=de_DE.UTF-8 \
    "$work/root/usr/bin/quillet" --help) || fail "installed quillet --help failed in German"
  [[ $out == "Aufruf: quillet "* ]] || fail "installed quillet --help is not German: $out"
fi
# The player finds its About picture in share/velmora/ and its siblings beside itself.
[[ -f $work/root/usr/share/velmora/Data.dat && -x $work/root/usr/bin/quillet ]] ||
  fail "installed tree incomplete"
# Without arguments each starts its window from libexec/velmora/; with no display to open the
# window fails, but it was found and started.
for program in dorvane quillet; do
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 \
    "$work/root/usr/bin/$program" 2>&1 >/dev/null) || true
  [[ $err != *"cannot start"* ]] || fail "installed $program found no window: $err"
done
echo "== installed dorvane, quillet and velmora answer --help and start their windows"
