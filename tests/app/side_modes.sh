#!/usr/bin/env bash
# The side modes from the lobby and back: the mystic planet through its panel (the fee paid, the
# boss unlocking the next level) and the golem temple (one of the day's entries, its payouts); the
# temple panel's daily reset zeroes a full count on a new server day.
set -uo pipefail
quarnix=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$("$quarnix" script - --data-dir "$work/data" --lang English --seed 7 2>"$work/err" <<'SCRIPT'
set hp 10000000000000
set atk 1000000000000
set def 1000000000
set mysticTicket 1000
set boss5 1
set templeEnterCount 5
set resetDate 20260101
server date 2026-03-02 10:00:00
load lobby
press Canvas/templeMenu
wait 3 frames
expect-property templeEnterCount 0
expect-property resetDate 20260302
press Canvas/templePanel/closeBtn
press Canvas/mysticMenu
wait 1 frames
expect MysticManager.consumeStoneText -300
expect MysticManager.hardText "HP : 115%\nATK : 115%\nDEF : 115%"
expect MysticManager.highClear 0
press MysticManager.boostUpBtn
expect MysticManager.multipleText 2
expect MysticManager.consumeStoneText -600
press Canvas/mysticPanel/startBtn
wait 2 frames
expect-property mysticTicket 400
expect MysticTimer.mysticTimerUI "19 : 59"
expect MysticTimer.timerText "Time Limit"
autopilot on
wait 120 seconds
autopilot off
expect-property unknownMaxLevel 2
expect-property questMystic 1
expect-property ruby 30
press Canvas/InGameUIManager/quickLobby
wait 2 frames
expect MainUIManager.stoneText 400
set cosmic 0
press Canvas/templeMenu
wait 1 frames
expect TempleEnterManager.enterCount "Daily admission 0/5"
press Canvas/templePanel/enterBtn
wait 2 frames
expect-property templeEnterCount 1
expect-unusable Canvas/InGameUIManager/quickRestart
autopilot on
wait 90 seconds
autopilot off
expect-property blueRuby 50
expect-property cosmic 6000
press Canvas/InGameUIManager/quickLobby
wait 2 frames
press Canvas/templeMenu
wait 1 frames
expect TempleEnterManager.enterCount "Daily admission 1/5"
SCRIPT
)
status=$?
if [ $status -eq 0 ]; then
    echo "1 passed, 0 failed"
    exit 0
fi
echo "FAIL (status $status)"; echo "$out"; cat "$work/err"
echo "0 passed, 1 failed"
exit 1
