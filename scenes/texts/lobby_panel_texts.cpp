/*
 * Holds the captions of four lobby screens: the special item shop, the skill shop, the boss
 * dictionary and the tutorial. Each function builds its list on the first call and afterwards
 * returns a reference to that same unchanging list. Rows give a role, a place and a caption, and
 * some also name the label they write into. Three lists are written out in full, while the
 * dictionary's boss rows are generated from numbered entries.
 */
#include "scenes/texts/lobby_panel_texts.h"

namespace scenes {

// The special item shop. Its ownership and MAX marks are the shop's own labels, which it switches
// on; the text class writes into them under the shop's names.
const std::vector<AuthoredText>& SpecialItemTexts() {
    // All rows of this shop share one place, so renaming the shop's object means changing this
    // string alone. It is declared before the list because the list reads it while being built.
    static const std::string p = "SpecialItemManager";
    // Roles and label names follow no strict pattern. The role ownBoots writes into ownBootText
    // and criChanceMax into criPercentMaxText, while ownHealAmp, ownHealKit and ownHealingRifle
    // name no label at all. Likewise mechPisitolExp belongs with mechPistolTitle, so look a role
    // up here rather than building it from the item's name. The purchase conditions, such as 100
    // Command Ship kills for the helmet, are part of the caption and have to be edited by hand
    // when the rule changes.
    static const std::vector<AuthoredText> texts = {
        {"tenText", p, "터치당 업그레이드"},
        {"itemTitle", p, "특수 개발"},
        {"rubyToCos", p, "루비->외계물질"},
        {"rubyToCry10", p, "루비 100->외계물질"},
        {"armor", p, "방탄복"},
        {"armorExp", p, "특수 개조된 방탄복\n방어력+50,000\n(인게임)"},
        {"gun", p, "강화 소총"},
        {"gunExp", p, "공격 속도가 향상된 소총\n공격 딜레이-0.1\n(인게임)"},
        {"boots", p, "개량 부츠"},
        {"bootsExp", p, "특수 개조된 부츠\n이동 속도+2\n(인게임)"},
        {"amp", p, "증폭기"},
        {"ampExp", p, "공격 증폭 장치\n공격력+500000\n(인게임)"},
        {"ownArmor", p, "보유중", false, {}, "ownArmorText"},
        {"ownBoots", p, "보유중", false, {}, "ownBootText"},
        {"ownGun", p, "보유중", false, {}, "ownGunText"},
        {"ownAmp", p, "보유중", false, {}, "ownAmpText"},
        {"criChanceTitle", p, "치명타 확률 증가"},
        {"criChanceExp", p, "치명타 확률 0.1% 증가"},
        {"criChanceMax", p, "최대", false, {}, "criPercentMaxText"},
        {"criChanceMaxNum", p, "최대 : 50%"},
        {"criDamageText", p, "치명타 데미지 증가"},
        {"criDamageExp", p, "치명타 데미지 5% 증가"},
        {"penetranteTitle", p, "관통력 증가"},
        {"penetranteExp", p, "적 방어력 0.1% 감소"},
        {"penetranteMax", p, "최대", false, {}, "penetranteMaxText"},
        {"penetranteMaxNum", p, "최대 : 70%"},
        {"addDmgTitle", p, "추가 데미지"},
        {"addDmgExp", p, "추가 데미지 +500"},
        {"helmetName", p, "전술 헬멧"},
        {"helmetExp", p, "치명타 확률 +30% 추가 (커맨드쉽 100회 처치 시 구매 가능)"},
        {"helmetOwn", p, "보유중", false, {}, "owningHelmet"},
        {"lightSwordTitle", p, "광선검"},
        {"lightSwordExp", p, "관통력 +30% 추가 (커맨드쉽 하드 50회 처치 시 구매 가능)"},
        {"lightSwordOwn", p, "보유중", false, {}, "owningLightSword"},
        {"rifleTitle", p, "지휘관 소총"},
        {"rifleExp", p, "공격력 +1000000 추가(커맨드쉽 하드 400회 처치 시 구매 가능)"},
        {"ownRifle", p, "보유중", false, {}, "owningRifle"},
        {"pistolTitle", p, "지휘관 권총"},
        {"pistolExp", p, "치명타 데미지 +3000%(커맨드쉽 하드 350회 처치 시 구매 가능)"},
        {"ownPistol", p, "보유중", false, {}, "owningPistol"},
        {"tankPartsTitle", p, "전투 차량 부품"},
        {"tankPartsExp", p, "차량 딜레이 -0.2(커맨드쉽 하드 200회 처치 시 구매 가능)"},
        {"ownTankParts", p, "보유중", false, {}, "owningTankParts"},
        {"lightBombTitle", p, "경량 폭탄"},
        {"lightBombExp", p, "폭격 딜레이 -1.0(커맨드쉽 하드 150회 처치 시 구매 가능)"},
        {"ownLightBomb", p, "보유중", false, {}, "owningLightBomb"},
        {"healAmpTitle", p, "치료 증폭기"},
        {"healAmpExp", p, "치료량 5배 증가"},
        {"ownHealAmp", p, "보유중"},
        {"droneAmpTitle", p, "드론 증폭기"},
        {"droneAmpExp", p, "모든 드론 데미지 30% 증가(배틀로이드 노멀 400회 처치 시 구매 가능)"},
        {"ownDroneAmp", p, "보유중", false, {}, "owningDroneAmp"},
        {"mechBootsTitle", p, "메카 부츠"},
        {"mechBootsExp", p, "모든 드론 이동 속도 +2(배틀로이드 노멀 200회 처치 시 구매 가능)"},
        {"ownMechBoots", p, "보유중", false, {}, "owningMechBoots"},
        {"mechSuitTitle", p, "메카 아머"},
        {"mechSuitlExp", p, "방어력 +1,000,000 추가(배틀로이드 노멀 300회 처치 시 구매 가능)"},
        {"ownMechSuit", p, "보유중", false, {}, "owningMechSuit"},
        {"missileBojoTitle", p, "미사일 장치"},
        {"missileBojoExp", p, "폭격 범위 +3(배틀로이드 노멀 250회 처치 시 구매 가능)"},
        {"ownMissileBojo", p, "보유중", false, {}, "owningMissileBojo"},
        {"healKitTitle", p, "치료 키트"},
        {"healKitExp", p, "치료 드론 치료량 +200% (배틀로이드 노멀 300회 처치 시 구매 가능)"},
        {"ownHealKit", p, "보유중"},
        {"mechPistolTitle", p, "메카 권총"},
        {"mechPisitolExp", p, "치명타 데미지 7% 증가 (아이템 제외)(배틀로이드 하드 400회 클리어 후 구매 가능)"},
        {"mechRifleTitle", p, "메카 소총"},
        {"mechRifleExp", p, "추가 공격력 + 10% (아이템 제외)(배틀로이드 하드 550회 클리어 후 구매 가능)"},
        {"droneBojoTitle", p, "공중 드론 부품"},
        {"dronBojoExp", p, "공중 드론 데미지 20% 증가, 공격 딜레이 -0.01(배틀로이드 하드 600회 클리어 후 구매 가능)"},
        {"healingRifleTitle", p, "치료 소총"},
        {"healingRifleExp", p, "치료 드론 치료 거리 300 % 증가(배틀로이드 하드 500회 클리어 후 구매 가능)"},
        {"ownMechPistol", p, "보유중", false, {}, "owningMechPistol"},
        {"ownMechRifle", p, "보유중", false, {}, "owningMechRifle"},
        {"ownDroneBojo", p, "보유중", false, {}, "owningDroneBojo"},
        {"ownHealingRifle", p, "보유중"},
    };
    return texts;
}

// The skill shop. Its cap captions stand apart from the shop's own MAX labels, which share
// some of their names.
const std::vector<AuthoredText>& SkillTexts() {
    // Two places are used: p for the shop itself and caps for the group beneath it. The second
    // string repeats the shop's name instead of being built from p, so a rename has to be made in
    // both.
    static const std::string p = "SkillStoreManager", caps = "SkillStoreManager/capTexts";
    // The five skill names appear twice, once in a Panel row and once in a Title row, as with
    // bombBulletPanel and bombBulletTitle; change them together. The cap captions at the end say
    // "최대" for the end of an upgrade, not for the largest number. A cooldown is upgraded
    // downwards, so the 10 seconds of maxBoostCoolExp are the shortest wait, whereas the 250% of
    // maxBoostSpdExp is a true upper limit.
    static const std::vector<AuthoredText> texts = {
        {"bombBulletPanel", p, "폭발탄"},
        {"boostPanel", p, "부스터"},
        {"turretPanel", p, "레이저 터렛"},
        {"healIntensePanel", p, "집중 치료"},
        {"satellitePanel", p, "위성 폭격"},
        {"title", p, "스킬 연구소"},
        {"bombBulletTitle", p, "폭발탄"},
        {"bombBulletExp", p, "코린의 공격에 범위 피해를 주는 폭발이 일어납니다 (치명타 적용)"},
        {"droneBombTitle", p, "드론 폭발탄"},
        {"droneBombExp", p, "드론의 공격에 범위 피해를 주는 폭발이 일어납니다 (치명타 적용)"},
        {"bulletDmgUpTitle", p, "폭발 위력 증가"},
        {"bulletFreqTitle", p, "폭발 빈도 증가"},
        {"droneFreqTitle", p, "드론 폭발 빈도 증가"},
        {"tankBombTitle", p, "전투 차량 폭발탄"},
        {"tankBombExp", p, "전투 차량의 공격에 범위 피해를 주는 폭발이 일어납니다 (치명타 적용)"},
        {"tankFreqTitle", p, "차량 폭발 빈도 증가"},
        {"boostTitle", p, "부스터"},
        {"boostExp", p, "일정 시간 동안 캐릭터와 드론의 이동 속도를 높이는 스킬"},
        {"boostUpTitle", p, "부스터 강화"},
        {"boostCoolTitle", p, "부스터 재사용 대기시간 감소"},
        {"turretTitle", p, "레이저 터렛"},
        {"turretExp", p, "사용 시 주변의 적을 공격하는 터렛 (코린의 치명타 데미지 적용)"},
        {"turretDmgTitle", p, "터렛 데미지"},
        {"turretCoolTitle", p, "터렛 재사용 대기시간"},
        {"turretDurationTitle", p, "터렛 지속시간"},
        {"turretDelayTitle", p, "터렛 공격 딜레이"},
        {"healIntenseTitle", p, "집중 치료"},
        {"healIntenseExp", p, "사용 시 일정 시간 동안 치료 드론의 치료가 폭발적으로 늘어납니다."},
        {"healUpTitle", p, "치료 강화"},
        {"healCoolTitle", p, "재사용 대기시간 감소"},
        {"healDuraTitle", p, "지속시간 강화"},
        {"satelliteTitle", p, "위성 폭격"},
        {"satelliteExp", p, "일정 시간마다 위성이 코린 주변의 적을 폭격합니다. (코린 치명타 적용)"},
        {"satelliteDmgTitle", p, "위성 강화"},
        {"satelliteCoolTitle", p, "위성 딜레이 감소"},
        {"maxBombFreqExp", caps, "최대 : 100회마다"},
        {"maxDroneFreqExp", caps, "최대 : 100회마다"},
        {"maxTankFreqExp", caps, "최대 : 30회마다"},
        {"maxBoostSpdExp", caps, "최대 : 250%"},
        {"maxBoostCoolExp", caps, "최대 : 10초"},
        {"maxTurretCool", caps, "최대 : 30초"},
        {"maxTurretDura", caps, "최대 : 25초"},
        {"maxTurretDelay", caps, "최대 : 0.2"},
        {"maxHealAmount", caps, "최대 : 20000%"},
        {"maxHealCool", caps, "최대 : 40초"},
        {"maxHealDuration", caps, "최대 : 15초"},
        {"maxSatelliteCool", caps, "최대 : 25초"},
    };
    return texts;
}

// The boss dictionary: each name on its entry button (bosses 1 to 20, then the two world bosses
// in their three difficulties).
const std::vector<AuthoredText>& DictionaryTexts() {
    // Made by a lambda because most places are joined from parts. Those parts and the numbered
    // roles are temporary strings, and p itself is gone when the lambda returns, so a row must own
    // its texts rather than point at them.
    static const std::vector<AuthoredText> texts = [] {
        const std::string p = "bossDicPanel";
        std::vector<AuthoredText> t = {
            {"Title", p, "도감"},
            {"DetailTitle", p + "/UI", "상세 정보"},
            {"fieldbtn", p, "필드 보스"},
            {"worldbtn", p, "월드 보스"},
            {"fieldTitle", p, "필드 보스"},
            {"worldTitle", p, "월드 보스"},
        };
        // The position in this array is the boss number less one, so a name inserted in the middle
        // moves every later boss to another entry. The first name belongs to boss1 and the
        // twentieth to boss20.
        static constexpr const char* kNames[] = {
            "돌연변이 게",   "사막 거미",   "껍데기 게 왕",  "보라 딱정벌레", "붉은 딱정벌레", "적군 장교",
            "적군 공성 전차", "고대 수호자", "흑요석 골렘",   "전갈 왕",       "거대 붉은 와이번 멧돼지",
            "붉은 와이번",   "녹색 고래 왕", "얼음 정령 왕",  "불의 정령 왕",  "악마 지휘관",   "악마 왕",
            "검은 도마뱀",   "악마 드래곤", "스타 파이터"};
        // For n = 12 the row has the role boss12, the place bossDicPanel/entries/bossEntry12 and
        // the caption kNames[11], "붉은 와이번". The 20 is written out and not taken from the array, so
        // adding a boss means changing both; a larger limit alone would read past the end of the
        // names.
        for (int n = 1; n <= 20; ++n)
            t.push_back({"boss" + std::to_string(n), p + "/entries/bossEntry" + std::to_string(n), kNames[n - 1]});
        // World bosses use entry numbers from 101, clear of the field bosses' 1 to 20, with three
        // difficulties in a row for each: 101 to 103, then 104 to 106. The number is stored
        // because the role does not contain it: worldboss2Hard stands on bossEntry105.
        const struct {
            const char* role;
            int entry;
            const char* korean;
        } worldBosses[] = {{"worldboss1", 101, "커맨드쉽"},       {"worldboss1Hard", 102, "커맨드쉽 하드"},
                           {"worldboss1VeryHard", 103, "커맨드쉽 매우 어려움"}, {"worldboss2", 104, "배틀로이드"},
                           {"worldboss2Hard", 105, "배틀로이드 하드"}, {"worldboss2VeryHard", 106, "배틀로이드 매우 어려움"}};
        // The rows are appended after the field bosses and use the same entry path, so both kinds
        // must keep to one naming scheme for their buttons.
        for (const auto& w : worldBosses)
            t.push_back({w.role, p + "/entries/bossEntry" + std::to_string(w.entry), w.korean});
        return t;
    }();
    return texts;
}

// The first-play tutorial; its two messages and its confirm caption are the lobby's own.
const std::vector<AuthoredText>& TutorialTexts() {
    // Three rows carry a further value, "message" or "label", which marks the texts that the lobby
    // already has; the others leave it out. tutorial2 is both a role and a separate place, so its
    // message does not collide with the one expDev2 has under tutorial. The 1000 crystals are only
    // wording and have to follow any change to the amount the player is given.
    static const std::vector<AuthoredText> texts = {
        {"expLab", "tutorial", "전투를 도와줄 로봇을 개발할 수 있습니다."},
        {"expDev", "tutorial", "캐릭터를 강화할 수 있습니다."},
        {"expDev2", "tutorial", "첫 출발 전에 강화하세요", false, "message"},
        {"expCrystal", "tutorial", "적을 처치하면 얻는 크리스탈은\n강화에 필요한 자원입니다."},
        {"expCosmic", "tutorial", "로봇의 구매와 강화에 쓰이는 외계물질"},
        {"expMap", "tutorial", "행성을 탐험하세요"},
        {"tutorialConfirm", "tutorial/closeBtn", "확인", false, "label"},
        {"tutorial2", "tutorial2", "크리스탈 1000으로 캐릭터를 강화하세요", false, "message"},
    };
    return texts;
}

}  // namespace scenes
