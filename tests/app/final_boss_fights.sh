#!/usr/bin/env bash
# Headless final boss fights: a strong soldier (its stats set by a script on the same data
# directory) heads for the energy boxes while a shield stands, breaks all six shields, kills the
# boss and opens its crates; ten minutes of a fight started below a tenth of the boss's hit points
# keep every pool whole until the death and again once the death's bombs and mines are back; the
# play command refuses --difficulty here, and a final boss table that does not read stops it.
set -uo pipefail
quarnix=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
check() {
  if eval "$2"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $1"; fi
}
soldier() {
  local dir=$1
  shift
  mkdir -p "$dir"
  chmod 700 "$dir"
  printf '%s\n' "$@" | "$quarnix" script - --data-dir "$dir" >/dev/null 2>&1
}
q() { jq -r "$1" <<<"$2"; }

soldier "$work/strong" "set hp 1e18" "set atk 100000000000000" "set def 1000000000" "set atkSpeed 0.1"
report=$("$quarnix" play --scene finalboss --autopilot --seconds 600 --seed 4 --data-dir "$work/strong" \
  --report json 2>/dev/null)
check "the final boss falls to a strong soldier ($report)" \
  '[ "$(q .won "$report")" = true ] && [ "$(q .died "$report")" = false ]'
check "all six shields were broken at the boxes" '[ "$(q .shieldsBroken "$report")" = 6 ]'
check "the death paid 1.5 times the crystals and the doubled cosmic matter" \
  '[ "$(q .earned.crystal "$report")" = 1500000000000000 ] && [ "$(q .earned.cosmic "$report")" -ge 40000 ]'
check "one or two crates and more, every one opened" \
  '[ "$(q .crates "$report")" -ge 1 ] && [ "$(q .cratesOpened "$report")" = "$(q .crates "$report")" ]'
check "a boss kill counted" '[ "$(q .stored.killBoss "$report")" = 1 ]'
check "the pools whole until the death and after it" \
  '[ "$(q .poolsBalancedUntilDeath "$report")" = true ] && [ "$(q .poolsBalancedAfterDeath "$report")" = true ]'

# A soldier that scratches the boss: the fight at the boss's fastest pace lasts about nine minutes.
soldier "$work/long" "set hp 1e18" "set atk 50000000000" "set def 1000000000" "set atkSpeed 0.1"
report=$("$quarnix" play --scene finalboss --hp-fraction 0.09 --autopilot --seconds 600 --seed 4 \
  --data-dir "$work/long" --report json 2>/dev/null)
check "a long fight below a tenth, survived and won ($report)" \
  '[ "$(q .died "$report")" = false ] && [ "$(q .won "$report")" = true ] && awk -v s="$(q .seconds "$report")" "BEGIN { exit !(s > 480) }"'
check "no pool grew, every pool whole until the death and 11.2 s after it" \
  '[ "$(q .poolsGrown "$report")" = false ] && [ "$(q .poolsBalancedUntilDeath "$report")" = true ] && [ "$(q .poolsBalancedAfterDeath "$report")" = true ]'

# A scripted session opens the arena by name: the shield bar, the black hole and the boxes' texts
# wait hidden until the fight.
soldier "$work/script"
out=$(printf '%s\n' "load finalboss" "wait 1 frames" "expect-hidden FinalBossState.shieldSliderObject" \
  "expect-hidden FinalBossState.blackHole" "expect-hidden energyBox1/hpText" "expect-hidden FinalBossManager.startText" |
  "$quarnix" script - --data-dir "$work/script" 2>&1)
status=$?
check "quarnix script loads finalboss ($status: $out)" '[ "$status" = 0 ]'

bad=$("$quarnix" play --scene finalboss --difficulty 1 2>&1)
check "--difficulty is refused for the final boss" '[[ "$bad" == *"--difficulty is not an option of scene finalboss"* ]]'

# The game's data with a final boss table of three boxes, read from a run in that directory.
mkdir -p "$work/tree"
cp -r "$(dirname "$0")/../../data" "$work/tree/data"
jq '.energyBoxes |= .[1:]' "$work/tree/data/final_boss.json" >"$work/fb.json" && mv "$work/fb.json" "$work/tree/data/final_boss.json"
soldier "$work/refused"
bad=$(cd "$work/tree" && "$quarnix" play --scene finalboss --seconds 5 --data-dir "$work/refused" 2>&1)
status=$?
check "a refused table stops the run ($status: $bad)" \
  '[ "$status" = 1 ] && [[ "$bad" == *"final boss table cannot be read"* ]] && [[ "$bad" == *"energyBoxes"* ]]'

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
