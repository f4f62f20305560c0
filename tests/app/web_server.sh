#!/usr/bin/env bash
# quarnix-server answers its fixed date and the documents of its root, and refuses paths that
# leave the root.
set -uo pipefail
server=$(dirname "$1")/quarnix-server
work=$(mktemp -d)
mkdir -p "$work/www"
printf '1.0.7' >"$work/www/version.txt"
printf 'outside' >"$work/secret.txt"
passed=0 failed=0
check() {  # name expected actual
    if [ "$2" == "$3" ]; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL $1: expected '$2', got '$3'"; fi
}

"$server" --root "$work/www" --date 2020-07-05 --time 23:59:59 >"$work/out" 2>"$work/err" &
pid=$!
trap 'kill $pid 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do grep -q listening "$work/out" && break; sleep 0.05; done
base=$(sed -n 's/.*listening on \(http:[^ ]*\).*/\1/p' "$work/out")
check "loopback address" "http://127.0.0.1:" "${base%:*}:"

check "fixed date" "2020-07-05/23:59:59" "$(curl -s "$base/time")"
check "document" "1.0.7" "$(curl -s "$base/version.txt")"
check "missing" "404" "$(curl -s -o /dev/null -w '%{http_code}' "$base/nothing.txt")"
check "escape" "404" "$(curl -s -o /dev/null -w '%{http_code}' --path-as-is "$base/../secret.txt")"
check "encoded escape" "404" "$(curl -s -o /dev/null -w '%{http_code}' --path-as-is "$base/%2e%2e/secret.txt")"

kill -TERM $pid
wait $pid
check "stops on TERM" "0" "$?"

"$server" --date 2020-07-05 >/dev/null 2>&1
check "date needs a time" "2" "$?"
"$server" --offset-seconds x >/dev/null 2>&1
check "offset needs a number" "2" "$?"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
