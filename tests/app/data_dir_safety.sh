#!/usr/bin/env bash
# The data directory: files private to the player, one writer at a time, and a state dump that
# reads without writing and says so when the store cannot be read.
set -uo pipefail
quarnix=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
check() {
  if eval "$2"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $1"; fi
}
mode() { stat -c %a "$1"; }

dir=$work/game
"$quarnix" play --stage 1 --seconds 2 --data-dir "$dir" >/dev/null 2>&1
check "the store file is the player's only ($(mode "$dir/prefs.sqlite"))" '[ "$(mode "$dir/prefs.sqlite")" = 600 ]'
check "so is the lock file" '[ "$(mode "$dir/quarnix.lock")" = 600 ]'
check "and the directory" '[ "$(mode "$dir")" = 700 ]'

before=$(ls -l --time-style=+%s.%N "$dir"; md5sum "$dir/prefs.sqlite")
"$quarnix" state dump --data-dir "$dir" >/dev/null
check "a dump writes nothing, not even log files" '[ "$(ls -l --time-style=+%s.%N "$dir"; md5sum "$dir/prefs.sqlite")" = "$before" ]'

# Another process holds the directory (this shell, through flock): a second writer stops, a dump
# still reads.
exec {lockfd}>>"$dir/quarnix.lock"
flock -n "$lockfd"
rc=0
msg=$("$quarnix" play --stage 1 --seconds 1 --data-dir "$dir" 2>&1 >/dev/null) || rc=$?
check "a second writer stops with status 3 ($rc: $msg)" '[ "$rc" -eq 3 ] && grep -q "another quarnix process is using" <<<"$msg"'
dump=$("$quarnix" state dump --data-dir "$dir")
check "a dump reads while the directory is in use" 'grep -q "\"crystal\"" <<<"$dump"'
exec {lockfd}>&-

empty=$work/empty
mkdir -p "$empty"
: >"$empty/prefs.sqlite"
out=$("$quarnix" state dump --data-dir "$empty")
check "an empty store file dumps the defaults" 'grep -q "^    \"crystal\": 1000.0,$" <<<"$out"'
check "and stays empty, alone" '[ ! -s "$empty/prefs.sqlite" ] && [ "$(ls "$empty")" = prefs.sqlite ]'

bad=$work/bad
mkdir -p "$bad"
head -c 4096 /dev/urandom >"$bad/prefs.sqlite"
sum=$(md5sum <"$bad/prefs.sqlite")
rc=0
msg=$("$quarnix" state dump --data-dir "$bad" 2>&1 >/dev/null) || rc=$?
check "a store that cannot be read is an error ($rc: $msg)" '[ "$rc" -ne 0 ] && grep -q "cannot be read" <<<"$msg"'
check "and is left as it was" '[ "$(md5sum <"$bad/prefs.sqlite")" = "$sum" ] && [ "$(ls "$bad")" = prefs.sqlite ]'

shared=$work/shared
mkdir -p "$shared"
chmod 755 "$shared"
msg=$("$quarnix" play --stage 1 --seconds 1 --data-dir "$shared" 2>&1 >/dev/null)
check "a directory others can read is warned about" 'grep -q "can be read by other users" <<<"$msg"'

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
