#!/usr/bin/env bash
# The Command Ship on Normal from the lobby, as a player enters it: the entry panel refuses the
# default soldier, then, with the statistics set, its Normal page loads the arena, the soldier
# walks through the start zone on the autopilot and the ship falls; back in the lobby the panel
# shows the clear.
set -uo pipefail
quarnix=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$("$quarnix" script - --data-dir "$work/data" --lang English --seed 5 2>"$work/err" <<'SCRIPT'
load lobby
press Canvas/worldBossMenu
wait 1 frames
expect WorldBossEnterManager.difficulty Normal
expect WorldBossEnterManager.enterCondition "HP 250,000,000\nATK 80,000\nDEF 20,000"
press Canvas/worldBossPanel/LoadScene
wait 1 frames
expect-shown WorldBossEnterManager.CantEnterMessage
press Canvas/worldBossPanel/CantEnterMessage/closeBtn
set hp 1000000000000
set atk 1000000000
set def 100000000
set atkSpeed 0.1
press Canvas/worldBossPanel/LoadScene
wait 2 frames
expect-hidden WorldBossManager.bossHpBar
autopilot on
wait 90 seconds
autopilot off
expect-shown WorldBossManager.bossHpBar
expect-property worldBossClear 1
expect-property worldBoss1 true
load lobby
press Canvas/worldBossMenu
wait 1 frames
expect WorldBossEnterManager.clearCountText 1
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
