#!/usr/bin/env bash
# The anti-macro prompt in a stage: never before the 20th boss kill counted in battle, shown by
# the 34th at the latest, and its close button hides it while the battle runs on.
set -uo pipefail
quarnix=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
kills() { for _ in $(seq "$1"); do echo "set killBoss 1"; done; }
script=$(cat <<SCRIPT
set hp 1e18
set def 4000000000
load 1
wait 1 frames
$(kills 19)
expect-hidden InGameUIManager.MacroPreventUI
$(kills 15)
expect-shown InGameUIManager.MacroPreventUI
press Canvas/InGameUIManager/MacroPreventUI/MacroPreventBack/CloseButton
expect-hidden InGameUIManager.MacroPreventUI
wait 1 seconds
expect-hidden InGameUIManager.MacroPreventUI
SCRIPT
)
if "$quarnix" script - --data-dir "$work/data" --lang English --seed 7 >"$work/out" 2>"$work/err" <<<"$script"
then
    echo "1 passed, 0 failed"
    exit 0
fi
echo "FAIL"; cat "$work/out" "$work/err"
echo "0 passed, 1 failed"
exit 1
