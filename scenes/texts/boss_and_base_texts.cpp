/*
 * Supplies the captions of the two world-boss entry panels and of the base scene. The panel
 * functions build their lists on the first call, from drop-item rows, owned marks and a shared
 * frame, and return the same list from then on. The base scene's table is instead wired straight
 * to its canvas by AttachBaseTexts. WorldBossPanel is the lookup that finds a panel's object from
 * the name of its manager class.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component_types.h"
#include "engine/core/world.h"
#include "scenes/texts/lobby_panel_texts.h"
#include "scenes/texts/screen_texts.h"

namespace scenes {
namespace {

// The frame both world-boss entry panels share, after their drop items: the panel's title is its
// boss's name, its enter button carries the enter caption.
std::vector<AuthoredText> PanelFrame(const char* bossName) {
    // Six rows, of which only the bossName caption differs between the panels. A caption changed
    // here changes on both.
    return {{"boostTitle", "boostPanel", "보상 부스트"}, {"boostExp", "boostPanel", "미지의 돌 사용"},
            {"least", "", "최소 입장 조건"},            {"bossName", "", bossName, false, "title"},
            {"enter", "LoadScene", "입장"},             {"clearNum", "", "클리어 횟수"}};
}

// The owned marks, under the panel's names for them.
std::vector<AuthoredText> Owned(std::initializer_list<std::pair<const char*, const char*>> marks) {
    // Each pair becomes a row with the same caption. {"ownAmp", "owningAmp"} gives the role
    // ownAmp, the place "*" and, as the last value, the mark owningAmp; the value before it is
    // left empty to keep the mark in its position.
    std::vector<AuthoredText> texts;
    for (auto [role, mark] : marks) texts.push_back({role, "*", "보유중", false, {}, mark});
    return texts;
}

}  // namespace

// The panels author these elements wherever they stand; a missing one is added on the panel.
const std::vector<AuthoredText>& CommandShipPanelTexts() {
    // The lambda runs once, on the first call, and the language makes that initialisation safe
    // against concurrent first calls. The list then lives until the program ends, so callers may
    // hold on to the reference, and being const it cannot gain rows later.
    static const std::vector<AuthoredText> texts = [] {
        // Items come as a title row followed by an effect row. The effects are plain text tied to
        // no game value: changing "+500000" alters what the player reads and nothing else. Several
        // are also written out in the special item shop's list, ampExp among them, so a changed
        // effect has to be edited in both places.
        std::vector<AuthoredText> t = {
            {"canGetItem", "dropItems", "획득 가능 아이템"},
            {"ampTitle", "dropItems", "증폭기"},
            {"ampExp", "dropItems", "추가 공격력+500000"},
            {"gunTitle", "dropItems", "강화 소총"},
            {"gunExp", "dropItems", "공격 딜레이 -0.1"},
            {"armorTitle", "dropItems", "방탄복"},
            {"armorExp", "dropItems", "추가 방어력 +50000"},
            {"bootsTitle", "dropItems", "개량 부츠"},
            {"bootsExp", "dropItems", "이동 속도 +2"},
            {"rifleTitle", "dropItems", "지휘관 소총"},
            {"rifleExp", "dropItems", "추가 공격력+1000000"},
            {"pistolTitle", "dropItems", "지휘관 권총"},
            {"pistolExp", "dropItems", "치명타 데미지 +3000%"},
            {"tankPartsTitle", "dropItems", "전투 차량 부품"},
            {"tankPartsExp", "dropItems", "차량 딜레이 -0.2"},
            {"lightBombTitle", "dropItems", "경량 폭탄"},
            {"lightBombExp", "dropItems", "폭격 딜레이 -1.0"},
            {"genHelmetTitle", "dropItems", "장군 헬멧"},
            {"genHelmetExp", "dropItems", "일반 몬스터 사냥 시 미지의 돌 획득량 200% 증가"},
            {"genSuitTitle", "dropItems", "장군 슈트"},
            {"genSuitExp", "dropItems", "받는 모든 피해 20% 감소"},
            {"genRifleTitle", "dropItems", "장군 소총"},
            {"genRifleExp", "dropItems", "추가 치명타 데미지 +100000%"},
        };
        // The eleven marks match the eleven items above. A mark's name cannot be worked out from
        // its role: ownArmor goes with owningSuit and ownHelmet with ownGeneralHelmet. A new item
        // needs its title, its effect and a pair here.
        for (auto& e : Owned({{"ownAmp", "owningAmp"},
                              {"ownGun", "owningGun"},
                              {"ownBoots", "owningBoots"},
                              {"ownArmor", "owningSuit"},
                              {"ownRifle", "owningRifle"},
                              {"ownPistol", "owningPistol"},
                              {"ownTankParts", "owningTankParts"},
                              {"ownLightBomb", "owningLightBomb"},
                              {"ownHelmet", "ownGeneralHelmet"},
                              {"ownGenSuit", "ownGeneralSuit"},
                              {"ownGenRifle", "ownGeneralRifle"}}))
            t.push_back(e);
        // The temporary vector that PanelFrame returns is kept alive by the range-for until the
        // loop ends, so binding its rows by reference is valid.
        for (auto& e : PanelFrame("커맨드쉽")) t.push_back(e);
        // The refusal dialog: its title, its message (the dialog's own text) and its close caption.
        t.push_back({"CantEnter", "CantEnterMessage", "입장 불가"});
        // This row has the same place as the one before it; the last value, "text", is what sets
        // it apart as the dialog's own message rather than its title.
        t.push_back({"CantEnterMessage", "CantEnterMessage", "조건을 충족하지 못했습니다.", false, "text"});
        t.push_back({"cantconfirm", "CantEnterMessage/closeBtn", "확인"});
        t.push_back({"SetDifficulty", "*", "난이도"});
        return t;
    }();
    return texts;
}

// Built in the same way as the Command Ship list but held in its own static, so the two share no
// rows in memory. It has no refusal dialog rows; those stand in the other list alone.
const std::vector<AuthoredText>& BattleRoidPanelTexts() {
    static const std::vector<AuthoredText> texts = [] {
        // Eleven titles with their effects, but ten owned marks below: the blue ruby is described
        // as a resource for development, and it has no mark. As in the other panel, the
        // percentages and amounts are only text.
        std::vector<AuthoredText> t = {
            {"canGetItem", "dropItems", "획득 가능 아이템"},
            {"droneAmpTitle", "dropItems", "드론 증폭기"},
            {"droneAmpExp", "dropItems", "모든 드론 데미지 30% 증가"},
            {"mechBootsTitle", "dropItems", "메카 부츠"},
            {"mechBootsExp", "dropItems", "모든 드론 이동 속도 +2"},
            {"mechSuitTitle", "dropItems", "메카 아머"},
            {"mechSuitExp", "dropItems", "추가 방어력 +1,000,000"},
            {"missileBojoTitle", "dropItems", "미사일 장치"},
            {"missileBojoExp", "dropItems", "폭격 범위 +3"},
            {"mechPistolTitle", "dropItems", "메카 권총"},
            {"mechPistolExp", "dropItems", "치명타 데미지 7% 증가 (아이템 제외)"},
            {"mechRifleTitle", "dropItems", "메카 소총"},
            {"mechRifleExp", "dropItems", "추가 공격력 + 10% (아이템 제외)"},
            {"droneBojoTitle", "dropItems", "공중 드론 부품"},
            {"droneBojoExp", "dropItems", "공중 드론 데미지 20% 증가, 공격 딜레이 -0.01"},
            {"blueRubyTitle", "dropItems", "블루 루비"},
            {"blueRubyExp", "dropItems", "개발에 쓰이는 특수 자원"},
            {"PlasmaHelmetTitle", "dropItems", "플라즈마 헬멧"},
            {"PlasmaHelmetExp", "dropItems", "일반 몬스터 사냥 시 외계물질 획득량 300% 증가"},
            {"PlasmaSuitTitle", "dropItems", "플라즈마 슈트"},
            {"PlasmaSuitExp", "dropItems", "모든 드론 공격력 200 % 증가"},
            {"PlasmaRifleTitle", "dropItems", "플라즈마 소총"},
            {"PlasmaRifleExp", "dropItems", "추가 치명타 데미지 +300000%"},
        };
        // These marks are spelled differently from those in the special item shop's list, which
        // has owningDroneAmp for owningDroneAMp and owningMissileBojo for owningMissile. Rows
        // therefore cannot be copied between the two lists unchanged.
        for (auto& e : Owned({{"ownDroneAmp", "owningDroneAMp"},
                              {"ownMechBoots", "owningMechBoots"},
                              {"ownMechSuit", "owningMechSuit"},
                              {"ownMissileBojo", "owningMissile"},
                              {"ownMechPistol", "owningMechPistol"},
                              {"ownMechRifle", "owningMechRifle"},
                              {"ownDroneBojo", "owningDroneBojo"},
                              {"ownPlasmaHelmet", "ownPlasmaHelmet"},
                              {"ownPlasmaSuit", "ownPlasmaSuit"},
                              {"ownPlasmaRifle", "ownPlasmaRifle"}}))
            t.push_back(e);
        for (auto& e : PanelFrame("배틀로이드")) t.push_back(e);
        // The difficulty caption is the same in both panels but is added by each list itself, not
        // by PanelFrame, so a new wording has to be entered twice.
        t.push_back({"SetDifficulty", "*", "난이도"});
        return t;
    }();
    return texts;
}

namespace {

// The base scene's texts: the defence HUD, the base view with its information panel, menu,
// defence entry panel and lobby dialog, and the building shop.
const AuthoredText kBase[] = {
    {"gameSpd", "*", "게임 속도"},
    {"respawnText", "*", "부활 대기 중"},
    {"failed", "*", "기지 방어 실패"},
    {"failedOk", "*", "돌아가기"},
    {"baseInfoTitle", "*", "기지 정보"},
    {"baseHpText", "*", "기지 체력"},
    {"baseFixText", "*", "기지 회복"},
    {"ownTurretText", "*", "보유 기지 터렛"},
    {"turretAtkText", "*", "기지 터렛 공격력"},
    {"turretAsText", "*", "기지 터렛 공격 딜레이"},
    {"turretRangeText", "*", "기지 터렛 사거리"},
    {"cannonAtkText", "*", "기지 캐논 공격력"},
    {"cannonAsText", "*", "기지 캐논 공격 딜레이"},
    {"cannonRangeText", "*", "기지 캐논 사거리"},
    {"baseBuildBtn", "*", "기지 건설"},
    {"baseUpgradeBtn", "*", "기지 업그레이드"},
    {"defenceBtn", "*", "방어"},
    {"lobbyBtn", "*", "로비"},
    {"defenceTitle", "*", "기지 방어"},
    {"maxStageText", "*", "최고 스테이지"},
    {"summary", "*", "요약"},
    {"exp", "*", "적군으로부터 기지를 방어하세요. 5 스테이지마다 보스가 등장합니다. 스테이지가 올라갈수록 적이 강해집니다."},
    {"resource", "*", "획득 가능 자원"},
    {"common", "*", "일반 적"},
    {"boss", "*", "보스"},
    {"consume", "*", "소모"},
    {"rewardTotal", "*", "최고 스테이지 합계"},
    {"boost", "*", "부스트"},
    {"touch", "*", "터치 횟수"},
    {"start", "*", "시작"},
    {"enterCondition", "*", "입장 조건"},
    {"enterConditionStat", "*", "체력 : 1,000,000,000\n공격력 : 200,000\n방어력 : 50,000"},
    {"cantEnterExp", "*", "미지의 돌 또는 능력치가 부족합니다"},
    {"cantEnterOk", "*", "확인"},
    {"lobby", "*", "로비로 이동할까요?"},
    {"lobbyGo", "*", "확인"},
    {"lobbyCancel", "*", "취소"},
    {"buildTitle", "*", "기지 건설"},
    {"blueTowerTitle", "*", "블루 루비 채굴기"},
    {"blueTowerExp", "*", "일일 보상 블루 루비 +20"},
    {"blueTowerDone", "*", "완료"},
    {"blueUpTitle", "*", "채굴기 업그레이드"},
    {"blueUpExp", "*", "블루 루비 일일 보상 +5"},
    {"blueUpMax", "*", "최대 : 100"},
    {"blueUpDone", "*", "최대"},
    {"cosmicStationTitle", "*", "외계물질 공장"},
    {"cosmicStationExp", "*", "필드 몬스터 외계물질 보상 x1.5 (보스 제외)"},
    {"cosmicStationDone", "*", "완료"},
    {"cosmicStationUpTitle", "*", "외계물질 공장 업그레이드"},
    {"cosmicStationUpExp", "*", "획득 배수 0.1 증가"},
    {"cosmicStationUpMax", "*", "최대 : x3.0"},
    {"cosmicStationUpDone", "*", "최대"},
    {"mysticLabTitle", "*", "미지의 돌 연구소"},
    {"mysticLabExp", "*", "필드 몬스터 미지의 돌 보상 x1.5 (보스 제외)"},
    {"mysticLabDone", "*", "완료"},
    {"mysticLabUpTitle", "*", "연구소 업그레이드"},
    {"mysticLabUpExp", "*", "획득 배수 0.1 증가"},
    {"mysticLabUpMax", "*", "최대 : x3.0"},
    {"mysticLabUpDone", "*", "최대"},
    {"cosmicStoreTitle", "*", "외계물질 저장소"},
    {"cosmicStoreDone", "*", "완료"},
    {"cosmicStoreExp", "*", "건설 시 외계물질 사용량 10% 감소"},
    {"cosmicStoreMax", "*", "최대 : x5(50%)"},
    {"mysticStoreTitle", "*", "미지의 돌 저장소"},
    {"mysticStoreExp", "*", "건설 시 미지의 돌 사용량 10% 감소"},
    {"mysticStoreDone", "*", "완료"},
    {"mysticStoreMax", "*", "최대 : x5(50%)"},
    {"weaponLabTitle", "*", "무기 연구소"},
    {"weaponLabDone", "*", "완료"},
    {"weaponLabExp", "*", "새로운 타워, 기술 사용 가능"},
    {"weaponLabMax", "*", "최대 : 2 레벨"},
};

}  // namespace

void AttachBaseTexts(engine::World& world, engine::Transform& canvas) {
    (void)world;
    // Every row of the base table gives "*" as its place, so the role alone tells the rows apart
    // and a new row needs a role not yet used in the table. One text class on the canvas serves
    // the defence HUD, the base view and the building shop together.
    WireTexts(AddTextClass<texts::RuleAText>(canvas.object(), "BaseLanguage"), canvas, kBase);
}

// Looks for the panel in two ways and may return null when both fail, so the caller has to check.
// The object still belongs to the world; the pointer is only a view of it.
engine::Object* WorldBossPanel(const engine::World& world, engine::Transform& canvas, const char* managerClass) {
    // The class name is first taken as a component type, and the object carrying that component is
    // the answer wherever it stands in the world. If the type is unknown, or known but with no
    // component present, control falls through to the search by name.
    if (const engine::ComponentType* type = engine::FindComponentType(managerClass))
        if (engine::Component* manager = type->find(world)) return &manager->object();
    // Here the same string serves as an object name, which finds a panel on the canvas that has
    // been named after its manager but does not carry the component.
    engine::Transform* named = canvas.Find(managerClass);
    return named ? &named->object() : nullptr;
}

}  // namespace scenes
