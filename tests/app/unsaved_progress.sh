#!/usr/bin/env bash
# A run whose progress cannot reach the disk says so: the report marks it unsaved, `stored` shows
# what the disk holds, the exit status is not 0, and nothing committed before is lost.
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

dir=$work/locked
"$quarnix" play --stage 1 --seconds 1 --data-dir "$dir" >/dev/null 2>&1
# Another program holds the store file's write lock for the whole run, as a full disk would
# refuse every commit.
mkfifo "$work/hold"
sqlite3 "$dir/prefs.sqlite" <"$work/hold" &
holder=$!
exec {hold}>"$work/hold"
echo "BEGIN EXCLUSIVE;" >&"$hold"
sleep 0.3
rc=0
report=$("$quarnix" play --stage 1 --autopilot --seconds 120 --seed 1 --report json --data-dir "$dir" 2>"$work/err") || rc=$?
echo "COMMIT;" >&"$hold"
exec {hold}>&-
wait "$holder"
check "the run fails with status 4 ($rc)" '[ "$rc" -eq 4 ]'
check "the report says the progress is not on disk" 'grep -q "\"unsaved\":true" <<<"$report"'
check "it earned crystals ($(field kills "$report") kills)" '[ "$(field kills "$report")" -gt 0 ]'
check "stored shows the disk: the 1000 crystals it had" '[ "$(field crystal "$(grep -o "\"stored\":{[^}]*" <<<"$report")")" = "1000.0" ]'
check "and the message says so" 'grep -q "progress is NOT on disk" "$work/err"'
dump=$("$quarnix" state dump --data-dir "$dir")
check "what was committed before is still there" 'grep -q "^    \"crystal\": 1000.0,$" <<<"$dump"'

bad=$work/damaged
mkdir -p "$bad"
head -c 4096 /dev/urandom >"$bad/prefs.sqlite"
rc=0
report=$("$quarnix" play --stage 1 --seconds 2 --report json --data-dir "$bad" 2>/dev/null) || rc=$?
check "a store that cannot be opened: the run fails with status 4 ($rc)" '[ "$rc" -eq 4 ]'
check "and reports nothing stored" 'grep -q "\"stored\":{\"unsaved\":true}" <<<"$report"'

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
