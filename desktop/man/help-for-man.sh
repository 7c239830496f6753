#!/bin/sh
# Runs a program with help2man's arguments and puts its usage lines in the form help2man reads:
# a wrapped usage line joined again, and each further usage line as "or: PROGRAM ...".
program=$1
shift
# The pages are English: gettext would follow LANGUAGE even under help2man's C.UTF-8.
unset LANGUAGE
"$program" "$@" | awk -v name="$(basename "$program")" '
    usage && /^[ \t]/ && $1 != name { sub(/^[ \t]+/, ""); line = line " " $0; next }
    usage && /^[ \t]/ { sub(/^[ \t]+/, "  or: ") }
    { if (NR > 1) print line; line = $0; usage = (NR == 1 && /^Usage:/) || (usage && /^ /) }
    END { print line }'
