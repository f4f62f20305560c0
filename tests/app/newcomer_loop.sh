#!/usr/bin/env bash
# The loop a newcomer plays: the lobby, stage 1 on the autopilot, back to the lobby, an HP upgrade
# paid with the crystals the battle earned; the lobby's HP text shows the new value.
set -uo pipefail
quarnix=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$("$quarnix" script - --data-dir "$work/data" --lang English --seed 7 2>"$work/err" <<'SCRIPT'
load lobby
expect MainUIManager.hpText 100
expect MainUIManager.HpCostText 100
load 1
autopilot on
wait 120 seconds
autopilot off
property crystal
load lobby
press Canvas/upgradeMenu
wait 1 frames
press UpgradeManager.hpBtn
expect MainUIManager.hpText 153
expect-property hp 153
property crystal
SCRIPT
)
status=$?
before=$(sed -n 1p <<<"$out" | sed 's/^crystal: //')
after=$(sed -n 2p <<<"$out" | sed 's/^crystal: //')
if [ $status -eq 0 ] && awk -v b="$before" -v a="$after" 'BEGIN { exit !(b > 1000 && a == b - 100) }'; then
    echo "1 passed, 0 failed"
    exit 0
fi
echo "FAIL (status $status): crystals $before then $after"; echo "$out"; cat "$work/err"
echo "0 passed, 1 failed"
exit 1
