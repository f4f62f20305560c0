#!/usr/bin/env bash
# The Battle Roid fought headless in its arena "boss2": a strong soldier wins on every difficulty
# (clear counter + 1, the fee taken on Hard and Very Hard, every crate opened and paid), a weak
# one dies and pays nothing; ten minutes of a Very Hard fight started below a tenth of its hit
# points, every weapon out, keep every pool whole.
set -uo pipefail
quarnix=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 700 "$work"
passed=0
failed=0
check() {
  if eval "$2"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $1"; fi
}
field() { grep -o "\"$1\":[^,}]*" <<<"$2" | head -n1 | cut -d: -f2; }
stored() { "$quarnix" state dump --data-dir "$1" | grep "^    \"$2\":" | sed 's/.*: \(.*\),\{0,1\}$/\1/; s/,$//'; }

strong='set hp 1e30\nset def 1000000000000000000\nset atk 1000000000000000000\nset atkSpeed 0.06\nset mysticTicket 1000000\n'
fees=(0 1500 25000)
for d in 0 1 2; do
  dir="$work/strong$d"
  mkdir -m 700 "$dir"
  printf "$strong" | "$quarnix" script - --data-dir "$dir" >/dev/null
  run=$("$quarnix" play --scene boss2 --difficulty $d --autopilot --seconds 600 --seed 3 --report json --data-dir "$dir")
  check "difficulty $d: the boss dies (report: ${run: -400})" '[ "$(field won "$run")" = "true" ] && [ "$(field bossHp "$run")" = "0.0" ]'
  check "difficulty $d: one clear more" '[ "$(field clearsGained "$run")" = "1" ]'
  check "difficulty $d: the fee is ${fees[$d]}" '[ "$(field fee "$run")" = "${fees[$d]}" ]'
  check "difficulty $d: every crate opened" '[ "$(field crates "$run")" -gt 0 ] && [ "$(field crates "$run")" = "$(field cratesOpened "$run")" ]'
  check "difficulty $d: rubies paid" '[ "$(stored "$dir" earnRuby)" -gt 0 ]'
  check "difficulty $d: pools whole" '[ "$(field poolsBalanced "$run")" = "true" ]'
done
check "the Very Hard blue-ruby crate paid 30" '[ "$(stored "$work/strong2" blueRuby)" -ge 30 ]'

for d in 1 2; do
  dir="$work/weak$d"
  mkdir -m 700 "$dir"
  printf 'set mysticTicket 1000000\n' | "$quarnix" script - --data-dir "$dir" >/dev/null
  run=$("$quarnix" play --scene boss2 --difficulty $d --autopilot --seconds 300 --seed 3 --report json --data-dir "$dir")
  check "difficulty $d: the default soldier dies (report: ${run: -300})" '[ "$(field died "$run")" = "true" ] && [ "$(field won "$run")" = "false" ]'
  check "difficulty $d: a lost fight takes no stones" '[ "$(field fee "$run")" = "0" ] && [ "$(stored "$dir" mysticTicket)" = "1000000" ]'
  check "difficulty $d: nothing is paid" '[ "$(stored "$dir" earnRuby)" = "0" ] && [ "$(stored "$dir" worldBoss2HardClear)" = "0" ]'
done

# Ten minutes below a tenth of its hit points: the soldier outlasts every weapon and chips away.
dir="$work/long"
mkdir -m 700 "$dir"
printf 'set hp 1e30\nset def 1000000000000000000\nset atk 5000000001\n' | "$quarnix" script - --data-dir "$dir" >/dev/null
rc=0
run=$("$quarnix" play --scene boss2 --difficulty 2 --hp-fraction 0.09 --autopilot --seconds 600 --seed 7 --report json \
  --data-dir "$dir") || rc=$?
check "the long fight ends cleanly (rc $rc)" '[ "$rc" -eq 0 ]'
check "it lasts the ten minutes (report: ${run: -300})" '[ "$(field seconds "$run")" = "600.0" ] && [ "$(field died "$run")" = "false" ]'
check "every pool keeps its objects (report: $run)" '[ "$(field poolsBalanced "$run")" = "true" ]'
check "the drop bombs are among them" 'grep -q "\"name\":\"dropBomb\",\"filled\":10" <<<"$run"'

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
