#!/usr/bin/env bash
# Support staff make a key and sign a restore record; openssl accepts the signature over the
# record's bytes, and refuses it over a changed record.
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
"$quarnix" support sign --key "$dir/key.pem" "$dir/record.json" > "$dir/paste.txt"
head -n 1 "$dir/paste.txt" | grep -q '^QXSIG1 [A-Za-z0-9+/]*=*$' && check true || check false
tail -n +2 "$dir/paste.txt" > "$dir/signed-record"
check cmp -s "$dir/signed-record" "$dir/record.json"

head -n 1 "$dir/paste.txt" | cut -d' ' -f2 | base64 -d > "$dir/sig"
openssl pkey -in "$dir/key.pem" -pubout -out "$dir/pub.pem"
check bash -c "openssl pkeyutl -verify -pubin -inkey '$dir/pub.pem' -rawin -in '$dir/record.json' -sigfile '$dir/sig' >/dev/null"
sed 's/1000.0/9000.0/' "$dir/record.json" > "$dir/changed.json"
check bash -c "! openssl pkeyutl -verify -pubin -inkey '$dir/pub.pem' -rawin -in '$dir/changed.json' -sigfile '$dir/sig' >/dev/null 2>&1"

printf '{"_restoreType": "money"}' > "$dir/bad.json"
check bash -c "! '$quarnix' support sign --key '$dir/key.pem' '$dir/bad.json' >/dev/null 2>&1"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
