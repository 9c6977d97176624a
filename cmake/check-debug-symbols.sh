#!/usr/bin/env bash
# Reads a built program's symbols for the debug tools' names.
# Usage: check-debug-symbols.sh PROGRAM EXPECT NAME...
#   EXPECT 0 (a build without the debug tools): fails, listing them, when any symbol names one.
#   EXPECT 1 (a build with them): fails when none does, so the check is seen to find what it seeks.
# A name ending in "::" is a top-level namespace and matches everything in it (a class of that name
# nested in another scope, such as a reader of a document's "debug" member, is not it); any other is
# a whole name.
set -euo pipefail
program=$1
expect=$2
shift 2
alternatives=()
for name in "$@"; do
    if [[ $name == *:: ]]; then
        alternatives+=("(^|[^A-Za-z0-9_:])$name")
    else
        alternatives+=("(^|[^A-Za-z0-9_])$name([^A-Za-z0-9_]|\$)")
    fi
done
pattern="$(IFS='|'; echo "${alternatives[*]}")"
symbols=$(nm -C --defined-only "$program") || { echo "nm could not read $program" >&2; exit 2; }
found=$(grep -E "$pattern" <<<"$symbols" || true)
if [[ $expect == 0 && -n $found ]]; then
    echo "$program holds debug-tool symbols:" >&2
    echo "$found" | head -n 20 >&2
    exit 1
fi
if [[ $expect != 0 && -z $found ]]; then
    echo "$program holds none of the debug-tool symbols, though it was built with them" >&2
    exit 1
fi
echo "$program: debug-tool symbols $([[ -n $found ]] && echo present || echo absent), as expected"
