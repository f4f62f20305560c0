#!/usr/bin/env bash
# Support staff make a key and sign a restore record for one player and restore id; openssl
# accepts the signature over the tag, the player's id, the restore id and the record's bytes, and
# refuses it over a changed record or for another player.
set -euo pipefail
quarnix=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
passed=0 failed=0
check() { if "$@"; then passed=$((passed + 1)); else echo "failed: $*"; failed=$((failed + 1)); fi; }

public=$("$quarnix" support new-key "$dir/key.pem")
check test "$(stat -c %a "$dir/key.pem")" = 600
check test "$("$quarnix" support public-key --key "$dir/key.pem")" = "$public"
check bash -c "! '$quarnix' support new-key '$dir/key.pem' 2>/dev/null"

printf '{\n    "_crystal": 1000.0,\n    "_restoreType": "Money"\n}' > "$dir/record.json"
"$quarnix" support sign --key "$dir/key.pem" --player p-42 --restore-id ticket-7 "$dir/record.json" > "$dir/paste.txt"
head -n 1 "$dir/paste.txt" | grep -q '^QXSIG2 ticket-7 [A-Za-z0-9+/]*=*$' && check true || check false
tail -n +2 "$dir/paste.txt" > "$dir/signed-record"
check cmp -s "$dir/signed-record" "$dir/record.json"

head -n 1 "$dir/paste.txt" | cut -d' ' -f3 | base64 -d > "$dir/sig"
openssl pkey -in "$dir/key.pem" -pubout -out "$dir/pub.pem"
message() { printf 'QXSIG2\n%s\n%s\n' "$1" "$2"; cat "$3"; }
message p-42 ticket-7 "$dir/record.json" > "$dir/message"
check bash -c "openssl pkeyutl -verify -pubin -inkey '$dir/pub.pem' -rawin -in '$dir/message' -sigfile '$dir/sig' >/dev/null"
sed 's/1000.0/9000.0/' "$dir/record.json" > "$dir/changed.json"
message p-42 ticket-7 "$dir/changed.json" > "$dir/changed"
check bash -c "! openssl pkeyutl -verify -pubin -inkey '$dir/pub.pem' -rawin -in '$dir/changed' -sigfile '$dir/sig' >/dev/null 2>&1"
message p-43 ticket-7 "$dir/record.json" > "$dir/other"
check bash -c "! openssl pkeyutl -verify -pubin -inkey '$dir/pub.pem' -rawin -in '$dir/other' -sigfile '$dir/sig' >/dev/null 2>&1"
check bash -c "! '$quarnix' support sign --key '$dir/key.pem' --player p-42 --restore-id 'a b' '$dir/record.json' >/dev/null 2>&1"
check bash -c "! '$quarnix' support sign --key '$dir/key.pem' '$dir/record.json' >/dev/null 2>&1"
check bash -c "! '$quarnix' support sign --key '$dir' --player p --restore-id r '$dir/record.json' >/dev/null 2>&1"

printf '{"_restoreType": "money"}' > "$dir/bad.json"
check bash -c "! '$quarnix' support sign --key '$dir/key.pem' --player p --restore-id r '$dir/bad.json' >/dev/null 2>&1"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
