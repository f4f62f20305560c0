#!/usr/bin/env bash
# Ten minutes of base defence with every support unit and a built-up base: waves, boss stages and
# the soldier's respawns run without a fault, no pooled object is lost, and the same seed gives
# the same report. A run without upgrades ends at the base's game-over panel, not as a pause.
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

run() {
  mkdir -p -m 700 "$work/$1"
  printf 'set baseHp 30\nset baseFix 10\nset baseTurret 2\n' | "$quarnix" script - --data-dir "$work/$1" >/dev/null
  "$quarnix" play --scene base --defence --autopilot --own airdrone,tank,bomber,medic --seconds 600 --seed 11 \
    --report json --data-dir "$work/$1"
}
rc=0
first=$(run a) || rc=$?
check "the run ends cleanly (rc $rc)" '[ "$rc" -eq 0 ]'
check "it lasts the ten minutes (report: ${first:0:200})" '[ "$(field seconds "$first")" = "600.0" ]'
check "the base stands" '[ "$(field baseDestroyed "$first")" = "false" ]'
check "the soldier came back at least once" '[ "$(field respawns "$first")" -ge 1 ]'
check "a boss stage was reached" '[ "$(field defenceStage "$first")" -ge 5 ] && [ "$(field maxDefenseLevel "$first")" -ge 5 ]'
payouts=$(grep -o '"payouts":{[^}]*}' <<<"$first")
check "monsters paid rubies and bosses steel ($payouts)" '[ "$(field ruby "$payouts")" -gt 0 ] && [ "$(field steel "$payouts")" -ge 31 ]'
check "every pool keeps its objects" '[ "$(field poolsBalanced "$first")" = "true" ] && ! grep -q "\"balanced\":false" <<<"$first"'
for kind in DefenceGolem DefenceSlime DefenceGunner DefenceBeast DefenceWyvern DefenceBoss; do
  check "the $kind pool holds ten" 'grep -q "\"name\":\"$kind\",\"filled\":10," <<<"$first"'
done
second=$(run b)
check "the same seed gives the same report" '[ "$first" = "$second" ]'

rc=0
fallen=$("$quarnix" play --scene base --defence --speed 3 --seconds 900 --seed 2 --report json --data-dir "$work/c") || rc=$?
check "a base without upgrades falls (rc $rc, report: ${fallen:0:200})" '[ "$rc" -eq 0 ] && [ "$(field baseDestroyed "$fallen")" = "true" ]'
check "the end is the game-over panel, not a pause" '[ "$(field paused "$fallen")" = "false" ]'
check "the speed was three" '[ "$(field gameSpeed "$fallen")" = "3" ]'
rc=0
"$quarnix" play --scene base --data-dir "$work/d" >/dev/null 2>&1 || rc=$?
check "the base scene needs --defence" '[ "$rc" -eq 2 ]'
rc=0
"$quarnix" play --scene base --defence --multiple 51 --data-dir "$work/d" >/dev/null 2>&1 || rc=$?
check "--multiple stops at 50" '[ "$rc" -eq 2 ]'
rc=0
"$quarnix" play --stage 1 --defence --data-dir "$work/d" >/dev/null 2>&1 || rc=$?
check "--defence is not an option of a stage" '[ "$rc" -eq 2 ]'

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
