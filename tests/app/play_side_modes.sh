#!/usr/bin/env bash
# quarnix play on the side modes: the mystic planet entered through its panel (fee paid, level
# unlocked by its boss, the time limit not taken for a pause) and the golem temple (cleared, its
# fallen counted, the day's entries spent); refusals say why.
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
strong() {
  "$quarnix" script - --data-dir "$1" >/dev/null 2>&1 <<'SCRIPT'
set hp 10000000000000
set atk 1000000000000
set def 1000000000
set mysticTicket 10000
set boss5 1
SCRIPT
}

strong "$work/a"
run=$("$quarnix" play --scene 14 --level 3 --multiple 2 --autopilot --seconds 300 --seed 1 --report json \
  --data-dir "$work/a" 2>/dev/null)
check "a mystic run kills (report: $run)" '[ "$(field kills "$run")" -gt 0 ]'
check "the run is at level 3, multiple 2" '[ "$(field level "$run")" = 3 ] && [ "$(field multiple "$run")" = 2 ]'
check "its boss unlocks level 4" '[ "$(field unlocked "$run")" = 4 ]'
check "the boss pays 15 × 3 × 2 rubies at least" '[ "$(field ruby "$run")" -ge 90 ]'
check "the fee of 600 was taken at entry" \
  '[ "$(field fee "$run")" = 600 ] && [ "$(field mysticTicket "$(grep -o "\"stored\":{.*" <<<"$run")")" = 9400 ]'
check "no time-up within 300 seconds" '[ "$(field timeUp "$run")" = false ]'

limit=$("$quarnix" play --scene 14 --seconds 1300 --seed 1 --report json --data-dir "$work/a" 2>/dev/null)
check "the limit ends the run after 1,200 s (report: $limit)" \
  '[ "$(field timeUp "$limit")" = true ] && [ "$(field paused "$limit")" = false ] && [ "$(field seconds "$limit")" = 1200.067 ]'

temple=$("$quarnix" play --scene 27 --autopilot --seconds 300 --seed 1 --report json --data-dir "$work/a" 2>/dev/null)
check "the temple is cleared (report: $temple)" \
  '[ "$(field cleared "$temple")" = true ] && [ "$(field monstersDead "$temple")" = "$(field monsters "$temple")" ]'
check "no kill counter moves in the temple" '[ "$(field kills "$temple")" = 0 ] && [ "$(field bossKills "$temple")" = 0 ]'
check "the day's first entry" '[ "$(field templeEnterCount "$temple")" = 1 ]'
for i in 2 3 4 5; do "$quarnix" play --scene 27 --seconds 1 --data-dir "$work/a" >/dev/null 2>&1; done
rc=0
msg=$("$quarnix" play --scene 27 --seconds 1 --data-dir "$work/a" 2>&1 >/dev/null) || rc=$?
check "a sixth entry is refused ($msg)" '[ "$rc" -eq 1 ] && grep -q "5 of today.s 5 entries used" <<<"$msg"'

mkdir -p "$work/weak"
rc=0
msg=$("$quarnix" play --scene 14 --data-dir "$work/weak" 2>&1 >/dev/null) || rc=$?
check "a weak soldier without stones is refused ($msg)" \
  '[ "$rc" -eq 1 ] && grep -q "0 stones for a fee of 300; the soldier needs" <<<"$msg"'
rc=0
"$quarnix" play --scene 14 --multiple 101 --data-dir "$work/weak" >/dev/null 2>&1 || rc=$?
check "a multiple above 100 is refused" '[ "$rc" -eq 2 ]'
rc=0
"$quarnix" play --scene 27 --level 2 --data-dir "$work/weak" >/dev/null 2>&1 || rc=$?
check "the temple takes no level" '[ "$rc" -eq 2 ]'

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
