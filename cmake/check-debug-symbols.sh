#!/usr/bin/env bash
# Reads built files' symbols (the host program and the libraries it loads) for the debug tools' names.
# Usage: check-debug-symbols.sh EXPECT FILE... -- NAME...
#   EXPECT 0 (a build without the debug tools): fails, listing them, when any symbol names one.
#   EXPECT 1 (a build with them): fails when none does, so the check is seen to find what it seeks.
# A name ending in "::" is a top-level namespace and matches everything in it (a class of that name
# nested in another scope, such as a reader of a document's "debug" member, is not it); any other is
# a whole name.
set -euo pipefail
expect=$1
shift
files=()
while [[ $# -gt 0 && $1 != -- ]]; do
    files+=("$1")
    shift
done
[[ $# -gt 0 ]] && shift
if [[ ${#files[@]} -eq 0 || $# -eq 0 ]]; then
    echo "usage: check-debug-symbols.sh EXPECT FILE... -- NAME..." >&2
    exit 2
fi
alternatives=()
for name in "$@"; do
    if [[ $name == *:: ]]; then
        alternatives+=("(^|[^A-Za-z0-9_:])$name")
    else
        alternatives+=("(^|[^A-Za-z0-9_])$name([^A-Za-z0-9_]|\$)")
    fi
done
pattern="$(IFS='|'; echo "${alternatives[*]}")"
found=""
for file in "${files[@]}"; do
    symbols=$(nm -C --defined-only "$file") || { echo "nm could not read $file" >&2; exit 2; }
    while IFS= read -r line; do
        found+="$file: $line"$'\n'
    done < <(grep -E "$pattern" <<<"$symbols" || true)
done
if [[ $expect == 0 && -n $found ]]; then
    echo "debug-tool symbols found:" >&2
    echo -n "$found" | head -n 20 >&2
    exit 1
fi
if [[ $expect != 0 && -z $found ]]; then
    echo "${files[*]} hold none of the debug-tool symbols, though they were built with them" >&2
    exit 1
fi
echo "${files[*]}: debug-tool symbols $([[ -n $found ]] && echo present || echo absent), as expected"
