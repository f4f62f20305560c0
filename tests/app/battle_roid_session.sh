#!/usr/bin/env bash
# The Battle Roid on Very Hard from the lobby, as a player enters it: the day's entries come back
# on a later server day, the Very Hard page's entry is counted, saved to the cloud and loads the
# arena (the Command Ship cleared a hundred times on Very Hard opens it); the soldier walks through the start zone on the autopilot and the mech falls; the clear,
# the fee and the first-clear reward are stored.
set -uo pipefail
quarnix=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$("$quarnix" script - --data-dir "$work/data" --lang English --seed 5 2>"$work/err" <<'SCRIPT'
server date 2026-03-01 12:00:00
load title
wait 10 frames
load lobby
press Canvas/worldBoss2Menu
wait 30 frames
expect-property resetDate 20260301
expect-property worldBoss2EnterCount 5
press Canvas/worldBoss2Panel/closeBtn
server date 2026-03-02 12:00:00
press Canvas/worldBoss2Menu
wait 30 frames
expect-property worldBoss2EnterCount 0
set hp 1e30
set def 1000000000000000000
set atk 1000000000000000000
set atkSpeed 0.06
set mysticTicket 100000
set worldBossVeryHardClear 100
press Canvas/worldBoss2Panel/Next
press Canvas/worldBoss2Panel/Next
wait 1 frames
expect WorldBos2EnterManager.difficulty "Very Hard"
press Canvas/worldBoss2Panel/LoadScene
wait 30 frames
expect-property worldBoss2EnterCount 1
expect-property crtBattleRoidDifficulty 2
expect-hidden WorldBossManager2.bossHpBar
autopilot on
wait 120 seconds
autopilot off
expect-shown WorldBossManager2.bossHpBar
expect-property worldBoss2VeryHardClear 1
expect-property worldBoss2VeryHard true
expect-property mysticTicket 575000
SCRIPT
)
status=$?
if [ $status -eq 0 ]; then
    echo "1 passed, 0 failed"
    exit 0
fi
echo "FAIL (status $status)"; echo "$out"; cat "$work/err"
echo "0 passed, 1 failed"
exit 1
