#!/usr/bin/env bash
# The cloud save end to end through `quarnix script`: the title signs in, the lobby saves every
# property of the record, the local store is wiped, and the next run loads them all back (the two
# Very Hard entry counts by their raised-only rule: the larger of the fresh 5 and the saved value).
set -uo pipefail
quarnix=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0 failed=0
pass() { passed=$((passed + 1)); }
fail() { failed=$((failed + 1)); echo "FAIL $*"; }

# session NAME: runs the script on stdin against the shared data directory; it must succeed.
session() {
    if "$quarnix" script - --data-dir "$work/data" --lang English --seed 1 >"$work/$1.out" 2>"$work/$1.err"; then
        pass
    else
        fail "$1:"; cat "$work/$1.err"
    fi
}
# dump NAME: every stored property, one "name value" line each.
dump() {
    "$quarnix" state dump --data-dir "$work/data" | sed -nE 's/^    "([A-Za-z0-9]+)": (.*[^,]),?$/\1 \2/p' >"$work/$1.txt"
}

# The properties the record copies, and a value for each that differs from its default.
record=$(sed -nE 's/^QX_RECORD_FIELD\([^,]+, ([A-Za-z0-9]+), [A-Za-z]+\)$/\1/p' "$source_dir/state/data_json.def")
[ "$(wc -l <<<"$record")" -eq 237 ] && pass || fail "expected 237 record properties"
"$quarnix" state dump --data-dir "$work/fresh" | sed -nE 's/^    "([A-Za-z0-9]+)": (.*[^,]),?$/\1 \2/p' >"$work/defaults.txt"
claims=$(printf '1,0%.0s' $(seq 100))
claims=${claims%,}  # 200 entries, a valid claim text
sets=""
i=0
for name in $record; do
    i=$((i + 1))
    default=$(awk -v n="$name" '$1 == n { $1 = ""; sub(/^ /, ""); print }' "$work/defaults.txt")
    case "$name:$default" in
        worldBoss1EnterCount:*) value=2 ;;   # below the fresh 5: stays 5
        worldBoss2EnterCount:*) value=9 ;;   # above it: comes back
        questClear:*) value=$claims ;;
        *:false) value=true ;;
        *:\"*) value="text $i" ;;
        *.*) value="$i.5" ;;
        *) value=$((1000 + i)) ;;
    esac
    sets+="set $name $value"$'\n'
done

session save <<SCRIPT
load title
wait 10 frames
load lobby
$sets
press Canvas/Cloud/saveBtn
wait 10 frames
expect-shown Canvas/saveSuccess
expect-hidden Canvas/saveLoadScreen
SCRIPT
dump saved

# A new run on a wiped local store: only the saved game is left.
rm -f "$work/data/prefs.sqlite"*
[ -d "$work/data/cloud" ] && pass || fail "the saved game's folder is missing"

session load <<'SCRIPT'
load title
wait 10 frames
load lobby
expect MainUIManager.crystalText 1,000
press Canvas/Cloud/loadBtn
wait 10 frames
expect-shown Canvas/loadSuccess
expect-hidden Canvas/saveLoadScreen
SCRIPT
dump loaded

for name in $record; do
    saved=$(awk -v n="$name" '$1 == n { $1 = ""; sub(/^ /, ""); print }' "$work/saved.txt")
    loaded=$(awk -v n="$name" '$1 == n { $1 = ""; sub(/^ /, ""); print }' "$work/loaded.txt")
    default=$(awk -v n="$name" '$1 == n { $1 = ""; sub(/^ /, ""); print }' "$work/defaults.txt")
    want=$saved
    [ "$name" = worldBoss1EnterCount ] && want=5
    # Each value really was set away from its default, so the comparison means something.
    if [ -n "$saved" ] && [ "$saved" != "$default" ] && [ "$loaded" = "$want" ]; then pass; else
        fail "$name: default $default, saved $saved, loaded $loaded"; fi
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
