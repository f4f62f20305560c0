#!/usr/bin/env bash
# A long stage-10 battle with every support unit and skill owned and the skills pressed ends
# without a fault and loses no pooled object; the ownership list is stored; the training room
# reports the dummy's best second.
set -uo pipefail
quarnix=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
check() {
  if eval "$2"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $1"; fi
}
field() { grep -o "\"$1\":[^,}]*" <<<"$2" | head -n1 | cut -d: -f2; }
stored() { "$quarnix" state dump --data-dir "$1" | grep "^    \"$2\":" | sed 's/.*: \(.*\),\{0,1\}$/\1/; s/,$//'; }

# A squad strong enough to last the ten minutes of stage 10.
mkdir -p "$work/a"
printf 'set hp 1e15\nset def 1000000000\nset atk 5000000\n' | "$quarnix" script - --data-dir "$work/a" >/dev/null
check "the squad is stored" '[ "$(stored "$work/a" atk)" = "5000000" ]'

rc=0
run=$("$quarnix" play --stage 10 --autopilot --skills --seconds 600 --seed 5 --report json \
  --own airdrone,tank,bomber,medic,boost,turret,heal,satellite --data-dir "$work/a") || rc=$?
check "the run ends cleanly (rc $rc)" '[ "$rc" -eq 0 ]'
check "it lasts the ten minutes (report: ${run:0:300})" '[ "$(field seconds "$run")" = "600.0" ] && [ "$(field died "$run")" = "false" ]'
check "every pool keeps its objects (report: $run)" '[ "$(field poolsBalanced "$run")" = "true" ]'
check "no pool entry is unbalanced" '! grep -q "\"balanced\":false" <<<"$run"'
check "the monsters' pools are among them" 'grep -q "\"filled\":" <<<"$run" && [ "$(grep -o "\"name\":" <<<"$run" | wc -l)" -ge 6 ]'
check "the skill buttons were pressed" '[ "$(field skillPresses "$run")" -gt 0 ]'
for flag in ownAirDrone ownTankDrone ownBomber ownMedic ownBoost ownTurret ownHealIntense ownSatellite; do
  check "--own stored $flag" '[ "$(stored "$work/a" $flag)" = "true" ]'
done

rc=0
"$quarnix" play --stage 1 --own airdrone,laser --data-dir "$work/b" >/dev/null 2>&1 || rc=$?
check "--own refuses a name it does not know" '[ "$rc" -eq 2 ]'
rc=0
"$quarnix" play --stage 1 --scene trainning --data-dir "$work/b" >/dev/null 2>&1 || rc=$?
check "a stage and a scene together are refused" '[ "$rc" -eq 2 ]'

room=$("$quarnix" play --scene trainning --seconds 10 --seed 1 --report json --data-dir "$work/c")
check "the training room reports its scene (report: $room)" 'grep -q "\"scene\":\"trainning\"" <<<"$room"'
check "the dummy's best second is the soldier's damage" '[ "$(field bestDps "$room")" -gt 0 ]'
text=$("$quarnix" play --scene trainning --seconds 5 --seed 1 --data-dir "$work/c")
check "the text report names the best second" 'grep -q "^best damage per second: [1-9]" <<<"$text"'

# Through the HUD as a player: the quick restart loads the room again, with a new best second.
shown=$(printf 'load trainning\nwait 3 seconds\nprint DPSBotState.highText\npress InGameUIManager.quickRestart\nwait 2 frames\nprint DPSBotState.dpsText\nprint DPSBotState.highText\n' |
  "$quarnix" script - --data-dir "$work/d" --lang English --seed 1 2>/dev/null)
check "the dummy's texts in a scripted run ($shown)" 'grep -q "^DPSBotState.highText: Highest DPS : [1-9]" <<<"$shown"'
check "the quick restart starts the room over" '[ "$(tail -n 2 <<<"$shown")" = "DPSBotState.dpsText: DPS : 
DPSBotState.highText: " ]'

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
