#!/usr/bin/env bash
# The lobby hub end to end through `quarnix script`: the start-up of a fresh install, the settings
# that persist across restarts of the game, the tutorial, the statistics, the start page of the
# map view and the first-reward labels.
set -uo pipefail
quarnix=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0 failed=0

# session NAME LANG: runs the script on stdin against the shared data directory; it must succeed.
session() {
    local name=$1 lang=$2 out
    if out=$("$quarnix" script - --data-dir "$work/data" --lang "$lang" --seed 1 2>"$work/err"); then
        passed=$((passed + 1))
        printf '%s\n' "$out" >"$work/$name.out"
    else
        failed=$((failed + 1))
        echo "FAIL $name:"; cat "$work/err"
    fi
}
# output NAME LINE: the session printed this exact line.
output() {
    if grep -qxF -- "$2" "$work/$1.out"; then passed=$((passed + 1)); else
        failed=$((failed + 1)); echo "FAIL $1: no line '$2' in:"; cat "$work/$1.out"; fi
}

session fresh Korean <<'SCRIPT'
load lobby
pref IsInGame
expect-shown MainUIManager.tutorial
expect-hidden MainUIManager.crystal2Object
expect-shown MainUIManager.guideBtn
expect-shown MainUIManager.purifier
expect MainUIManager.crystalText 1,000
expect MainUIManager.hpText 100
expect-shown MainUIManager.muteOffBtn
expect-hidden MainUIManager.muteOnBtn
expect-shown MainUIManager.vibeOnBtn
# The natural-crystal display, mute and vibration, chosen once.
press Canvas/Currencies/naturalCrystalBtn
expect-shown MainUIManager.crystal2Object
expect MainUIManager.crystalText2 1,000
press MainUIManager.muteOffBtn
press MainUIManager.vibeOnBtn
expect-shown MainUIManager.muteOnBtn
expect-shown MainUIManager.vibeOffBtn
property mute
property vibe
pref ShowCrystal
SCRIPT
output fresh "IsInGame: 0"
output fresh "mute: true"
output fresh "vibe: true"
output fresh "ShowCrystal: 1"

session restart Korean <<'SCRIPT'
load lobby
expect-shown MainUIManager.crystal2Object
expect-shown MainUIManager.muteOnBtn
expect-hidden MainUIManager.muteOffBtn
expect-shown MainUIManager.vibeOffBtn
expect-hidden MainUIManager.vibeOnBtn
# The tutorial shows until it is closed once.
expect-shown MainUIManager.tutorial
press Canvas/tutorial/closeBtn
expect-hidden MainUIManager.tutorial
expect-shown MainUIManager.upgradeBoard
expect-shown MainUIManager.tutorial2
load lobby
expect-hidden MainUIManager.tutorial
# Sound and vibration back on, and the display hidden again.
press MainUIManager.muteOnBtn
press MainUIManager.vibeOffBtn
press Canvas/Currencies/naturalCrystalBtn
load lobby
expect-hidden MainUIManager.crystal2Object
expect-shown MainUIManager.muteOffBtn
expect-shown MainUIManager.vibeOnBtn
SCRIPT

session statistics Korean <<'SCRIPT'
set earnCrystal 30000
set killBoss 3
load lobby
expect-hidden Canvas/PlayInfo
press Canvas/playInfoBtn
expect-shown Canvas/PlayInfo
print MainUIManager.infoTitle
print MainUIManager.infoCrystal
expect MainUIManager.infoKill "처치한 몬스터 : "
print MainUIManager.infoKillBoss
press Canvas/PlayInfo/closeBtn
expect-hidden Canvas/PlayInfo
SCRIPT
output statistics "MainUIManager.infoTitle: 플레이 정보"
output statistics "MainUIManager.infoCrystal: 획득한 크리스탈 : 3,000A"
output statistics "MainUIManager.infoKillBoss: 처치한 보스몬스터 : 3"

session english English <<'SCRIPT'
set boss10Reward true
set worldBoss1Reward true
load lobby
expect-hidden MainUIManager.guideBtn
press Canvas/playInfoBtn
expect MainUIManager.infoTitle Play Info
expect MainUIManager.infoCrystal "Acquired Crystal : 3,000A"
press Canvas/bossDic
wait 1 frames
expect Canvas/bossDicPanel/entries/bossEntry10/FirstReward First Reward
expect-shown Canvas/bossDicPanel/entries/bossEntry10/FirstReward/line
expect-hidden Canvas/bossDicPanel/entries/bossEntry11/FirstReward/line
expect-shown Canvas/bossDicPanel/entries/bossEntry101/FirstReward/line
expect-hidden Canvas/bossDicPanel/entries/bossEntry106/FirstReward/line
SCRIPT

session start-page Korean <<'SCRIPT'
load lobby
print Canvas/MapView
page Canvas/MapView 2
press Canvas/MapView/Content/MapPage3/setStartBtn
pref StartPanel
load lobby
print Canvas/MapView
set-pref saveKey 1
press Canvas/Cloud/saveBtn
pref saveKey
SCRIPT
output start-page "Canvas/MapView: 0"
output start-page "StartPanel: 2"
output start-page "Canvas/MapView: 2"
output start-page "saveKey: 0"

# The save and load buttons go through the cloud (signed in by the title): a load brings back what
# was saved.
session cloud English <<'SCRIPT'
load title
wait 10 frames
press Canvas/StartButton
wait 5 frames
set crystal 5000
press Canvas/Cloud/saveBtn
expect MainUIManager.saveLoadText Saving..
wait 30 frames
expect-shown MainUIManager.saveSuccess
expect-hidden MainUIManager.saveLoadScreen
set crystal 10
press Canvas/Cloud/loadBtn
wait 30 frames
expect-shown MainUIManager.loadSuccess
property crystal
SCRIPT
output cloud "crystal: 5000"

# A wrong text fails the run with the line and both texts.
"$quarnix" script - --data-dir "$work/data" >/dev/null 2>"$work/err" <<'SCRIPT'
load lobby
expect MainUIManager.hpText 101
SCRIPT
status=$?
if [ $status -eq 1 ] && grep -qF 'line 2: expect: MainUIManager.hpText shows "100", expected "101"' "$work/err"; then
    passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL mismatch: status $status"; cat "$work/err"; fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
