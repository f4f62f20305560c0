#!/usr/bin/env bash
# A scripted stage with the laser turret owned: its button places a turret and counts the
# cooldown down on itself; a press while it cools changes nothing. The soldier is made to last.
set -uo pipefail
quarnix=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if "$quarnix" script - --data-dir "$work/data" --lang English --seed 7 >"$work/out" 2>"$work/err" <<'SCRIPT'
set ownTurret true
set ownAirDrone true
set ownMedic true
set hp 1e18
set def 4000000000
load 10
wait 1 frames
press InGameUIManager.turretBtn
expect SkillManager.turretCoolText 59
wait 30 seconds
press InGameUIManager.turretBtn
expect SkillManager.turretCoolText 29
SCRIPT
then
    echo "1 passed, 0 failed"
    exit 0
fi
echo "FAIL"; cat "$work/out" "$work/err"
echo "0 passed, 1 failed"
exit 1
