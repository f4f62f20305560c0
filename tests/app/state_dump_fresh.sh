#!/usr/bin/env bash
# A fresh data directory dumps the 250 defaults and is not created by the dump.
set -euo pipefail
quarnix=$1
dir=$(mktemp -d)/fresh
out=$("$quarnix" state dump --data-dir "$dir")
count=$(grep -c '^    "' <<<"$out")
[ "$count" -eq 250 ] || { echo "expected 250 properties, got $count"; exit 1; }
grep -q '^    "crystal": 1000.0,$' <<<"$out" || { echo "crystal default missing"; exit 1; }
grep -q '^    "ownArmor": false,$' <<<"$out" || { echo "bools must print as true/false"; exit 1; }
[ ! -e "$dir" ] || { echo "the dump created $dir"; exit 1; }
echo "1 passed, 0 failed"
