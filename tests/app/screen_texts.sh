#!/usr/bin/env bash
# Every screen's texts through `quarnix script`, once with the device in English and once in
# Korean: the text classes write their English tables only when English is selected, and the
# panels that write when shown do so when opened.
set -uo pipefail
quarnix=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0 failed=0

# session NAME LANG: runs the script on stdin against the shared data directory; it must succeed.
session() {
    local name=$1 lang=$2
    if "$quarnix" script - --data-dir "$work/data" --lang "$lang" --seed 1 >"$work/$name.out" 2>"$work/err"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL $name:"; cat "$work/$name.out" "$work/err"
    fi
}

session english English <<'SCRIPT'
load title
expect TitleLanguage.start Touch Screen To Start
expect TitleLanguage.Updatebtn Update
load 1
expect InGameLanguage.menuTitle MENU
expect InGameLanguage.togglejoystickPostion Joysitck On Right
expect InGameLanguage.Bossname 보스
expect InGameLanguage.bossDifficulty 난이도
set crtCommandShipDifficulty 2
load boss
expect InGameLanguage.bossDifficulty Very Hard
expect InGameLanguage.Bossname Command Ship
set crtBattleRoidDifficulty 0
load boss2
expect InGameLanguage.bossDifficulty Normal
expect InGameLanguage.Bossname Battle Roid
load base
expect BaseLanguage.blueTowerTitle "Blue ruby ​​miner"
expect BaseLanguage.defenceBtn Defenece
expect BaseLanguage.cantEnterOk Ok
expect BaseLanguage.enterConditionStat "HP : 1,000,000,000\nATK : 200,000\nDEF : 50,000"
expect InGameLanguage.menuTitle MENU
load trainning
expect TrainningRoomLanguage.highDps Highest DPS
expect InGameLanguage.quickLobby Lobby
load lobby
expect-shown MainUIManager.tutorial
expect TutorialLanguage.expCrystal "Obtained by killing an enemy with\nthe resources required for an upgrade."
expect TutorialLanguage.tutorialConfirm OK
press Canvas/dailyRewardMenu
expect DailyRewardLanguage.dailyTitle Daily Reward
expect DailyRewardLanguage.getText Get
press Canvas/missionMenu
expect Canvas/questPanel/rows/row0/reward Reward
expect Canvas/questPanel/rows/row0/missionExp Kill 5000 monsters of stage 1
expect Language.Destination Destination
expect Language.freeAdreward "Reward :       x20"
expect Language.infoHP "HP : "
expect Language.couponFail Invalid Coupon
expect WorldLanguage.map12commonExp "HP : 130,000,000\nATK : 100,000\nDEF : 30,000"
press Canvas/specialItemMenu
expect SpecialItemLanguage.armorExp "Specially adapted suit\nDEF+50,000\n(InGame)"
press Canvas/skillMenu
expect SkillLanguage.bombBulletPanel " Explosive"
expect SkillLanguage.maxTurretCool Max : 30s
press Canvas/bossDic
expect DictionaryLanguage.boss10 Scolpion King
expect DictionaryLanguage.Title Dictionary
press Canvas/worldBossMenu
expect WorldBossLanguage.genHelmetTitle General Helemt
expect WorldBossLanguage.ownArmor Owned
expect WorldBossLanguage.bossName Command Ship
press Canvas/worldBoss2Menu
expect WorldBoss2Language.PlasmaRifleTitle PlasmaRifle Rifle
expect Language.unknownLeastStat "HP : 400,000,000\nATK : 100,000\nDEF : 25,000"
expect Language.baseText Korrin Base
press Canvas/trainMenu
expect Language.trainExp A space for checking drones, measuring damage and practicing control
SCRIPT

session korean Korean <<'SCRIPT'
load title
expect TitleLanguage.start 화면을 터치하여 시작
load 1
expect InGameLanguage.menuTitle 메뉴
set crtBattleRoidDifficulty 1
load boss2
expect InGameLanguage.bossDifficulty Hard
expect InGameLanguage.menuTitle 메뉴
load base
expect BaseLanguage.cosmicStationTitle 외계물질 공장
expect BaseLanguage.defenceBtn 방어
load trainning
expect TrainningRoomLanguage.highDps 최고 초당 데미지
load lobby
press Canvas/dailyRewardMenu
expect DailyRewardLanguage.dailyTitle 일일 보상
press Canvas/missionMenu
expect Canvas/questPanel/rows/row0/reward 보상
expect Canvas/questPanel/rows/row0/missionExp 1 스테이지 몬스터 5000마리 처치
expect Language.Destination 목적지
expect Language.map1 황무지 행성 1
press Canvas/specialItemMenu
expect SpecialItemLanguage.rubyToCos 루비->외계물질
press Canvas/skillMenu
expect SkillLanguage.bombBulletPanel 폭발탄
press Canvas/bossDic
expect DictionaryLanguage.boss1 돌연변이 게
press Canvas/worldBoss2Menu
expect WorldBoss2Language.bossName 배틀로이드
expect WorldBoss2Language.ownMissileBojo 보유중
expect WorldLanguage.map1commonExp "체력 : 100\n공격력 : 10\n방어력 : 5"
SCRIPT

echo "screen texts: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
