#!/usr/bin/env bash
# quillet, dorvane and velmora's own options under LANG=de_DE.UTF-8 speak German; under LANG=C, and with only the other
# locale categories German, every byte they write stays as in English.
set -euo pipefail

bin=$(cd "${SUITE_BIN_DIR:?SUITE_BIN_DIR must name the directory of the programs}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# gettext needs the locale itself: generate it here, not on the machine.
command -v localedef >/dev/null || { echo "SKIP: localedef is missing (package locales)"; exit 77; }
mkdir "$work/locales"
localedef -i de_DE -f UTF-8 "$work/locales/de_DE.UTF-8" 2>/dev/null ||
  { echo "SKIP: cannot generate de_DE.UTF-8"; exit 77; }
export LOCPATH=$work/locales
unset LC_ALL LANGUAGE LC_MESSAGES LC_CTYPE LC_NUMERIC LC_COLLATE
# Without a display velmora answers a wrong option on the terminal and ends, and the windows
# say they have none.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state

tree=$work/tree
mkdir -p "$tree/sub"
head -c 512 /dev/zero | tr '\0' '\377' >"$tree/a.mp3"
printf 'not an mp3' >"$tree/b.mp3"

# Each run: its standard output, then its standard error, then its status.
run() {
  local status=0
  echo "=== $(basename "$1") ${*:2}"
  (cd "$tree" && "$@") >"$work/out" 2>"$work/err" || status=$?
  cat "$work/out"
  echo "--- stderr"
  cat "$work/err"
  echo "--- status $status"
}
runs() {
  run "$bin/quillet" --help
  run "$bin/quillet" --bogus
  run "$bin/quillet" --codepage help
  run "$bin/quillet" --dry-run .
  run "$bin/quillet" --jobs 0 .
  run "$bin/quillet" --tags bogus .
  run "$bin/quillet" ./missing/
  run "$bin/dorvane" --help
  run "$bin/dorvane" --output - .
  run "$bin/dorvane" --output "$work/db.txt"
  run "$bin/dorvane" --output - ./missing
  run "$bin/velmora" --help
  run "$bin/velmora" --bogus
  run "$bin/quillet"
}

LANG=C runs >"$work/C.txt"
LANG=C LC_CTYPE=de_DE.UTF-8 LC_NUMERIC=de_DE.UTF-8 LC_COLLATE=de_DE.UTF-8 runs >"$work/mixed.txt"
cmp "$work/C.txt" "$work/mixed.txt" ||
  fail "German LC_CTYPE/LC_NUMERIC/LC_COLLATE changed the output: $(diff "$work/C.txt" "$work/mixed.txt" | head -20)"
LANG=de_DE.UTF-8 runs >"$work/de.txt"

expect() { # FILE LINE
  grep -xF -- "$2" "$1" >/dev/null || fail "no line \"$2\" in $(basename "$1"):
$(cat "$1")"
}
expect "$work/C.txt" "Usage: quillet [OPTION]... DIRECTORY | FILE..."
expect "$work/C.txt" "quillet: unknown option --bogus"
expect "$work/C.txt" "./a.mp3: no tag"
expect "$work/C.txt" "0 of 2 files would be renamed, 2 left alone"
expect "$work/C.txt" "dorvane: DIRECTORY is missing"
expect "$work/C.txt" "velmora: unknown option --bogus"

expect "$work/de.txt" "Aufruf: quillet [OPTION]... VERZEICHNIS | DATEI..."
expect "$work/de.txt" "quillet: unbekannte Option --bogus"
expect "$work/de.txt" "windows-1252             Windows-1252 (Westeuropäisch), die Vorgabe; auch cp1252, ms-ansi"
expect "$work/de.txt" "./a.mp3: kein Tag"
expect "$work/de.txt" "0 von 2 Dateien würden umbenannt, 2 unverändert"
expect "$work/de.txt" "quillet: --jobs braucht eine positive Zahl"
expect "$work/de.txt" "quillet: unbekannte Tag-Quelle \"bogus\": geben Sie id3v1 (nur ID3v1), id3v2 (ID3v2, sonst ID3v1) oder any (ID3v1, sonst ID3v2) an"
expect "$work/de.txt" "                [--tags QUELLE] --output DATEI VERZEICHNIS"
expect "$work/de.txt" "Aufruf: dorvane [--template T] [--quotes] [--append] [--jobs N] [--codepage NAME]"
expect "$work/de.txt" "dorvane: VERZEICHNIS fehlt"
expect "$work/de.txt" "Aufruf: velmora [DATEI | ORDNER | WIEDERGABELISTE]..."
expect "$work/de.txt" "velmora: unbekannte Option --bogus"
expect "$work/de.txt" "quillet: kein Bildschirm: nutzen Sie die Befehlszeilenoptionen, siehe --help"
# The suite's text, then glibc's reason in the same language.
grep -F "quillet: ./missing/: das Verzeichnis lässt sich nicht öffnen: " "$work/de.txt" >/dev/null ||
  fail "the missing directory is not reported in German: $(cat "$work/de.txt")"
# The database's lines are data, not texts: the same in every language.
database() { sed -n '/^=== dorvane --output - \.$/,/^--- stderr$/p' "$1"; }
[ -n "$(database "$work/C.txt")" ] || fail "no database run"
[ "$(database "$work/C.txt")" = "$(database "$work/de.txt")" ] ||
  fail "the database differs under German: $(database "$work/de.txt")"
[ "$(grep -c -- '--- status' "$work/de.txt")" = 14 ] || fail "a run is missing"
echo "PASS"
