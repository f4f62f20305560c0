#!/usr/bin/env bash
# The server date reaches the lobby through the in-process web server: a daily reward claimed
# once per server day, the lobby's counter refreshed, "Network Error" while the server is down.
set -uo pipefail
quarnix=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$("$quarnix" script - --data-dir "$work/data" --lang English 2>"$work/err" <<'SCRIPT'
server date 2020-07-05 23:59:50
load lobby
press Canvas/dailyRewardMenu
wait 5 frames
expect-usable DailyReward.timerButton
press Canvas/dailyRewardPanel/timerButton
wait 5 frames
property blueRuby
print MainUIManager.blueRubyText
expect-unusable Canvas/dailyRewardPanel/timerButton
server down
press Canvas/dailyRewardPanel/closeBtn
press Canvas/dailyRewardMenu
wait 5 frames
print DailyReward.timeLabel
expect-unusable Canvas/dailyRewardPanel/timerButton
server up
server date 2020-07-06 00:00:01
press Canvas/dailyRewardPanel/closeBtn
press Canvas/dailyRewardMenu
wait 5 frames
expect-usable DailyReward.timerButton
SCRIPT
)
status=$?
expected='blueRuby: 30
MainUIManager.blueRubyText: 30
DailyReward.timeLabel: Network Error'
if [ $status -eq 0 ] && [ "$out" == "$expected" ]; then echo "1 passed, 0 failed"; exit 0; fi
echo "FAIL (status $status):"; echo "$out"; cat "$work/err"
echo "0 passed, 1 failed"
exit 1
