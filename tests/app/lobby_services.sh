#!/usr/bin/env bash
# The lobby's online services end to end through `quarnix script`, against the game's own web
# server and its documents: coupons, the rewarded ad, the running events, and the support panel
# restoring the signed sample pastes (the switch, the support key and the served pastes set through
# a settings file of the test's own).
set -uo pipefail
quarnix=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0 failed=0

# session NAME [OPTIONS...]: runs the script on stdin against the shared data directory.
session() {
    local name=$1
    shift
    if "$quarnix" script - --data-dir "$work/data" --lang English --seed 1 "$@" >"$work/$name.out" 2>"$work/$name.err"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1)); echo "FAIL $name:"; cat "$work/$name.err"
    fi
}
output() {
    if grep -qxF -- "$2" "$work/$1.out"; then passed=$((passed + 1)); else
        failed=$((failed + 1)); echo "FAIL $1: no line '$2' in:"; cat "$work/$1.out"; fi
}

session services <<'SCRIPT'
load title
wait 10 frames
expect-hidden Canvas/newVersionAvailable
load lobby
press Canvas/couponMenu
type Canvas/couponPanel/inputText 은하여행
press Canvas/couponPanel/confirmBtn
expect-shown Canvas/couponPanel/SuccessUI
expect Canvas/couponPanel/SuccessUI/rewardEa x500
press Canvas/couponPanel/SuccessUI/closeBtn
press Canvas/couponPanel/confirmBtn
expect-shown Canvas/couponPanel/FailUI
press Canvas/cosmicAdBtn
wait 5 frames
property cosmic
property earnCosmic
press Canvas/eventMenu
wait 1 frames
expect Canvas/eventPanel/eventTitle Events in progress
expect Canvas/eventPanel/fieldCrystal x1
press Canvas/debugOpen
wait 5 frames
expect-hidden Canvas/supportPanel
SCRIPT
output services "cosmic: 520"
output services "earnCosmic: 520"

# The served switch document reads "OFF"; a build whose switch text is that opens the panel. The
# sample pastes are signed for the local player with the tests' own key, served beside the game's
# documents.
pastes=$source_dir/tests/services/support_pastes
cp -r "$source_dir/data/www" "$work/www"
mkdir -p "$work/www/paste"
cp "$pastes"/sample-*.txt "$work/www/paste/"
key=$(head -n 1 "$pastes/support-test-key.pub")
sed -e 's/"support.switchText": "Q"/"support.switchText": "OFF"/' \
    -e "s|^{|{\n    \"support.publicKey\": \"$key\",\n    \"web.documentRoot\": \"$work/www\",|" \
    "$source_dir/data/settings.json" >"$work/settings.json"
session support --settings "$work/settings.json" <<'SCRIPT'
load title
wait 10 frames
load lobby
press Canvas/debugOpen
wait 5 frames
expect-shown Canvas/supportPanel
property crystal
type Canvas/supportPanel/inputText sample-unsigned
press Canvas/supportPanel/ok
wait 5 frames
property crystal
type Canvas/supportPanel/inputText ../settings
press Canvas/supportPanel/ok
wait 5 frames
type Canvas/supportPanel/inputText sample-money
press Canvas/supportPanel/ok
wait 5 frames
expect-shown Canvas/loadSuccess
property crystal
pref restored
press Canvas/loadSuccess/closeBtn
press Canvas/supportPanel/ok
wait 5 frames
expect-hidden Canvas/loadFail
property crystal
type Canvas/supportPanel/inputText sample-init
press Canvas/supportPanel/ok
wait 5 frames
pref restored
type Canvas/supportPanel/inputText sample-money
press Canvas/supportPanel/ok
wait 5 frames
property crystal
type Canvas/supportPanel/inputText sample-init
press Canvas/supportPanel/ok
wait 5 frames
pref restored
type Canvas/supportPanel/inputText sample-whole
press Canvas/supportPanel/ok
wait 5 frames
property crystal
property ownArmor
SCRIPT
output support "crystal: 1000"
output support "crystal: 101000"
output support "restored: 1"
output support "restored: 0"
output support "crystal: 5000000"
output support "ownArmor: true"
grep -q "Support restore refused: sample-money was applied already" "$work/support.err" && passed=$((passed + 1)) ||
    { failed=$((failed + 1)); echo "FAIL: a paste applied once was applied again"; }
grep -q "Support restore refused: no valid support signature" "$work/support.err" && passed=$((passed + 1)) ||
    { failed=$((failed + 1)); echo "FAIL: the unsigned paste was not refused"; }
grep -q "Support restore: not a paste id" "$work/support.err" && passed=$((passed + 1)) ||
    { failed=$((failed + 1)); echo "FAIL: the id with a path was not refused"; }

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
