#!/usr/bin/env bash
# The base as a player goes through it: from the lobby's base panel to the base, a building and a
# turret bought with steel, a defence battle started with the fee paid, the base destroyed, the
# game-over panel and back to the lobby. Stored steel, stones and the best stage at each step.
set -uo pipefail
quarnix=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$("$quarnix" script - --data-dir "$work/data" --lang English --seed 3 2>"$work/err" <<'SCRIPT'
set hp 1000000000
set def 50000
set atk 200000
set steel 6500
set mysticTicket 10000
load lobby
press Canvas/baseBtn
expect-shown Canvas/BaseEntryPanel
press Canvas/BaseEntryPanel/baseGo
wait 2 frames
expect-shown DefenseManager.baseUI
expect-hidden DefenseManager.playerObj
expect DefInGameUIManager.steelText 6,500
press Canvas/baseUI/baseBuildBtn
press Canvas/baseUI/BaseBuildManager/BuildBlueTower
expect-property steel 1500
expect-property ownBlueRubyTower true
expect-shown DefenseManager.blueRubyTowerObj
expect DefInGameUIManager.steelText 1,500
press Canvas/baseUI/BaseBuildManager/closeBtn
press Canvas/baseUI/baseUpgradeBtn
press Canvas/baseUI/BaseUpgradeManager/BuyDefenseTurret
expect-property steel 500
expect-property baseTurret 1
expect BaseUpgradeManager.currentTurretText Current 1
expect DefInGameUIManager.ownTurret 1
expect-shown DefenseManager.baseTurret[0]
expect-hidden DefenseManager.baseTurret[1]
press Canvas/baseUI/BaseUpgradeManager/closeBtn
press Canvas/baseUI/defenceBtn
expect DefenseManager.mysticText 2000
expect DefenseManager.enterCount Daily admission 0/8
expect DefenseManager.rubyText x0
press Canvas/baseUI/DefencePanel/startBtn
expect-property mysticTicket 8000
expect-property defEnterCount 1
expect-hidden DefenseManager.baseUI
expect-shown DefenseManager.defenseUI
expect-shown DefenseManager.playerObj
expect DefenseManager.baseHpText 100
press Canvas/defenseUI/GameSpeedUp
press Canvas/defenseUI/GameSpeedUp
expect DefenseManager.gameSpeedText 3
wait 100 seconds
expect-shown InGameUIManager.gameoverUI
expect DefenseManager.baseHpText ""
expect-unusable Canvas/defenseUI/GameSpeedUp
expect-unusable Canvas/InGameUIManager/SettingButton
property maxDefenseLevel
property steel
expect-property mysticTicket 8000
press Canvas/InGameUIManager/gameoverUI/failedOk
wait 2 frames
expect-shown Canvas/baseBtn
expect-property mysticTicket 8000
expect-property defEnterCount 1
property maxDefenseLevel
SCRIPT
)
status=$?
best=$(grep '^maxDefenseLevel: ' <<<"$out" | head -n1 | sed 's/^maxDefenseLevel: //')
after=$(grep '^maxDefenseLevel: ' <<<"$out" | tail -n1 | sed 's/^maxDefenseLevel: //')
steel=$(grep '^steel: ' <<<"$out" | sed 's/^steel: //')
if [ $status -eq 0 ] && [ "${best:-0}" -ge 2 ] && [ "$best" = "$after" ] && [ "${steel:-0}" -ge 500 ]; then
    echo "1 passed, 0 failed"
    exit 0
fi
echo "FAIL (status $status): best stage $best then $after, steel $steel"; echo "$out"; cat "$work/err"
echo "0 passed, 1 failed"
exit 1
