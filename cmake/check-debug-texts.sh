#!/usr/bin/env bash
# Reads built files (the game's library, the host program) for texts that only the debug tools hold:
# the development server's paths, the developer page that raises a unit to its highest level and the
# platform's crash test.
# Usage: check-debug-texts.sh EXPECT FILE...
#   EXPECT 0 (a build without the debug tools): fails, naming each text and the file holding it, when
#            any file holds one.
#   EXPECT 1 (a build with them): fails when no file holds any, so the check is seen to find what it
#            seeks.
set -euo pipefail
texts=(
    "instant_battle_menuj/standard"
    "instant_battle_result_menuj/standard"
    "instant_towerj/situations"
    "devj/impersonate/"
    "battle/out_datalist/1"
    "battle/out_datalist/2"
    "collej/getCardMaster"
    "collej/getCommandMaster"
    "eqj/getMaster"
    "instant_battlej/normal"
    "devj/battleErrorLatestId"
    "devj/battleErrorSearchById/%d"
    "devj/battleErrorStart/%d"
    "devj/infoText"
    "testj/qoxConnection"
    "storyj/story/"
    "/dev/cardmax"
    "testCrashOfNative"
)
expect=$1
shift
found=""
for file in "$@"; do
    [[ -r $file ]] || { echo "cannot read $file" >&2; exit 2; }
    while IFS= read -r text; do
        found+="$file: \"$text\""$'\n'
    done < <(LC_ALL=C grep -aoF -f <(printf '%s\n' "${texts[@]}") -- "$file" | sort -u || true)
done
if [[ $expect == 0 && -n $found ]]; then
    echo "texts of the debug tools in a build without them:" >&2
    printf '%s' "$found" >&2
    exit 1
fi
if [[ $expect != 0 && -z $found ]]; then
    echo "none of the debug tools' texts in $*, though it was built with them" >&2
    exit 1
fi
echo "debug-tool texts $([[ -n $found ]] && echo present || echo absent) in $*, as expected"
