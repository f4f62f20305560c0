#!/usr/bin/env bash
# Headless battles: stage 1 pays what it reports and counts kills, the same store and seed give
# the same report, a second run continues from the first, and a stage too strong for the
# default soldier ends in game over with one more injury.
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

mkdir -p "$work/start"
"$quarnix" state dump --data-dir "$work/start" >/dev/null  # reads only: the folder stays empty
cp -r "$work/start" "$work/a"
cp -r "$work/start" "$work/b"

run=(play --stage 1 --autopilot --seconds 600 --seed 1 --report json)
first=$("$quarnix" "${run[@]}" --data-dir "$work/a")
kills=$(field kills "$first")
earned=$(grep -o '"earned":{"crystal":[^,]*' <<<"$first" | sed 's/.*://')
crystal=$(stored "$work/a" crystal)
check "stage 1 has kills (report: $first)" '[ "${kills:-0}" -gt 0 ]'
check "stored crystals $crystal are 1000 + earned $earned" \
  'awk -v c="$crystal" -v e="$earned" "BEGIN { exit !(c == 1000 + e && e > 0) }"'
check "the report lists its keys" \
  'for k in seconds kills bossKills died cosmic ruby blueRuby steel mysticTicket; do grep -q "\"$k\":" <<<"$first" || exit 1; done'
check "killMonster stored as reported" '[ "$(stored "$work/a" killMonster)" = "$kills" ]'

second=$("$quarnix" "${run[@]}" --data-dir "$work/b")
check "the same store and seed give the same report" '[ "$first" = "$second" ]'

again=$("$quarnix" "${run[@]}" --data-dir "$work/a")
kills2=$(field kills "$again")
check "a second run continues from the first" '[ "$(stored "$work/a" killMonster)" -eq $((kills + kills2)) ]'

mkdir -p "$work/c"
lost=$("$quarnix" play --stage 20 --autopilot --seconds 120 --seed 1 --report json --data-dir "$work/c")
check "stage 20 overpowers the default soldier (report: $lost)" '[ "$(field died "$lost")" = "true" ]'
check "the death is one more injury" '[ "$(stored "$work/c" injury)" = "1" ]'

text=$("$quarnix" play --stage 1 --seconds 5 --seed 2 --data-dir "$work/d")
check "the text report names kills and earnings" 'grep -q "^kills " <<<"$text" && grep -q "^earned: crystal" <<<"$text"'
rc=0
"$quarnix" play --stage 21 --data-dir "$work/d" >/dev/null 2>&1 || rc=$?
check "a stage outside 1 to 20 is refused" '[ "$rc" -eq 2 ]'
rc=0
msg=$("$quarnix" play --scene nosuch --data-dir "$work/d" 2>&1 >/dev/null) || rc=$?
check "an unknown scene is refused with the scenes play takes ($msg)" \
  '[ "$rc" -eq 2 ] && grep -q "does not know \"nosuch\" (it takes trainning" <<<"$msg"'

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
