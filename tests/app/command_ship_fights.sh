#!/usr/bin/env bash
# Headless Command Ship fights: a soldier strong enough (its stats set by a script on the same
# data directory) wins each difficulty, counts the clear, pays the fee on Hard and Very Hard and
# opens every crate; a weak one dies and pays and earns nothing; and ten minutes of a Very Hard
# fight started below a tenth of the ship's hit points keep every pool whole.
set -uo pipefail
quarnix=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
check() {
  if eval "$2"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $1"; fi
}
# soldier DIR LINES...: a fresh data directory whose stored stats the script sets.
soldier() {
  local dir=$1
  shift
  mkdir -p "$dir"
  chmod 700 "$dir"
  printf '%s\n' "$@" | "$quarnix" script - --data-dir "$dir" >/dev/null 2>&1
}
q() { jq -r "$1" <<<"$2"; }

strong=("set hp 1e18" "set atk 100000000000000" "set def 1000000000" "set atkSpeed 0.1"
        "set mysticTicket 100000")
# difficulty, fee, first-clear stones, stone drop (the start doubles the table's 30, 100, 1000)
for row in "0 0 300 60" "1 200 1500 200" "2 15000 100000 2000"; do
  read -r d fee first drop <<<"$row"
  soldier "$work/strong$d" "${strong[@]}"
  report=$("$quarnix" play --scene boss --difficulty "$d" --autopilot --seconds 600 --seed 4 \
    --data-dir "$work/strong$d" --report json 2>/dev/null)
  check "difficulty $d: the ship is defeated ($report)" '[ "$(q .won "$report")" = true ] && [ "$(q .died "$report")" = false ]'
  check "difficulty $d: one clear more" '[ "$(q .clearsGained "$report")" = 1 ]'
  check "difficulty $d: the fee is $fee" '[ "$(q .fee "$report")" = "$fee" ]'
  stones=$(q .earned.mysticTicket "$report")
  check "difficulty $d: stones earned $stones = first clear - fee (+ the drop)" \
    '[ "$stones" = $((first - fee)) ] || [ "$stones" = $((first - fee + drop)) ]'
  check "difficulty $d: every crate opened and paid" \
    '[ "$(q .crates "$report")" -gt 0 ] && [ "$(q .cratesOpened "$report")" = "$(q .crates "$report")" ] && [ "$(q .earned.ruby "$report")" -gt 0 ]'
  check "difficulty $d: the pools whole until the death" '[ "$(q .poolsBalancedUntilDeath "$report")" = true ]'
done

soldier "$work/weak" "set mysticTicket 1000"
report=$("$quarnix" play --scene boss --difficulty 1 --autopilot --seconds 600 --data-dir "$work/weak" --report json 2>/dev/null)
check "a weak soldier dies and the ship stands ($report)" '[ "$(q .died "$report")" = true ] && [ "$(q .won "$report")" = false ]'
check "no fee, no clear, nothing paid" \
  '[ "$(q .fee "$report")" = 0 ] && [ "$(q .clearsGained "$report")" = 0 ] && [ "$(q .earned.mysticTicket "$report")" = 0 ] && [ "$(q .earned.ruby "$report")" = 0 ] && [ "$(q .earned.crystal "$report")" = 0 ]'

# A soldier whose defence floors every hit to 1 and whose attack barely scratches the ship.
soldier "$work/long" "set hp 1e18" "set atk 1000000000" "set def 100000000000000000" "set atkSpeed 0.1"
report=$("$quarnix" play --scene boss --difficulty 2 --hp-fraction 0.09 --autopilot --seconds 600 \
  --data-dir "$work/long" --report json 2>/dev/null)
check "ten minutes of Very Hard below a tenth ($report)" \
  '[ "$(q .seconds "$report")" = 600 ] && [ "$(q .died "$report")" = false ] && [ "$(q .won "$report")" = false ]'
check "the ship was hit below its start" 'awk -v h="$(q .bossHp "$report")" "BEGIN { exit !(h < 9e13) }"'
check "no pool grew and every pool stayed whole" \
  '[ "$(q .poolsGrown "$report")" = false ] && [ "$(q .poolsBalancedUntilDeath "$report")" = true ] && [ "$(q .poolsBalanced "$report")" = true ]'

bad=$("$quarnix" play --stage 1 --difficulty 1 2>&1)
check "--difficulty is refused for a stage" '[[ "$bad" == *"--difficulty is not an option of a stage"* ]]'
bad=$("$quarnix" play --scene boss --difficulty 1 --multiple 6 2>&1)
check "--multiple beyond 5 is refused" '[[ "$bad" == *"--multiple takes 1 to 5"* ]]'

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
