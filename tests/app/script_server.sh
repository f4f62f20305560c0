#!/usr/bin/env bash
# `quarnix script` runs the game's web server in-process for offline play: its date can be set,
# it can go down and come back, and the game's addresses reach it.
set -uo pipefail
quarnix=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0 failed=0
out=$("$quarnix" script - --data-dir "$work/data" 2>"$work/err" <<'SCRIPT'
server date 2020-07-05 23:59:59
fetch web.timeUrl
fetch web.reachabilityUrl
fetch /nothing.txt
fetch /../settings.json
server down
fetch /time
server up
server date 2020-07-06 00:00:00
fetch /time
SCRIPT
)
status=$?
expected='200 2020-07-05/23:59:59
200 2020-07-05/23:59:59
404 not found
404 not found
network error
200 2020-07-06/00:00:00'
if [ $status -eq 0 ] && [ "$out" == "$expected" ]; then passed=$((passed + 1)); else
    failed=$((failed + 1)); echo "FAIL session (status $status):"; echo "$out"; cat "$work/err"; fi

# A remote server's clock is its own.
printf '{"web.serverBase": "https://time.example.org"}' >"$work/remote.json"
"$quarnix" script - --data-dir "$work/data" --settings "$work/remote.json" >/dev/null 2>"$work/err" <<<'server date 2020-07-05 10:00:00'
status=$?
if [ $status -eq 1 ] && grep -q "not in this process" "$work/err"; then passed=$((passed + 1)); else
    failed=$((failed + 1)); echo "FAIL remote (status $status):"; cat "$work/err"; fi

# The help lists the commands.
help=$("$quarnix" script --help)
for command in load press toggle choose type wait print expect texts property server quit; do
    if grep -q "^  $command" <<<"$help"; then passed=$((passed + 1)); else
        failed=$((failed + 1)); echo "FAIL help lacks $command"; fi
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
