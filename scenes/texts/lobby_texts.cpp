/*
 * Builds the lobby's captions from tables and ties them to text classes. One fixed table covers
 * the lobby's own panels, and two generated ones cover the twenty stage buttons and the map
 * information panels. AttachLobbyTexts passes them to WireTexts, which finds or creates the text
 * objects and records them by role. Two classes sit on the canvas object, while the reward, item,
 * skill, dictionary, tutorial and world-boss classes sit on their own panels and are skipped when
 * the panel is absent. Wiring comes before hiding, because it may create the very panels that are
 * then switched off.
 */
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/world.h"
#include "scenes/texts/lobby_panel_texts.h"
#include "scenes/texts/screen_texts.h"
#include "scenes/texts/text_wiring.h"

namespace scenes {
namespace {

// The lobby's own panels. Captions that the panels' parts already author are adopted under the
// role's name; the base entry panel, the world-boss menu button and the mystic planet entry panel
// belong to the parts that build them.
const AuthoredText kLobby[] = {
    {"CharacterInfo", "CharacterInfo", "캐릭터 정보"},
    {"infoHP", "CharacterInfo", "체력 : "},
    {"infoAtk", "CharacterInfo", "공격력 : "},
    {"infoDef", "CharacterInfo", "방어력 : "},
    {"infoAS", "CharacterInfo", "공격 딜레이 : "},
    {"infoRange", "CharacterInfo", "공격 범위 : "},
    {"infoSpd", "CharacterInfo", "이동 속도 : "},
    {"infoCriChance", "CharacterInfo", "치명타 확률 : "},
    {"infoCriDmg", "CharacterInfo", "치명타 데미지 : "},
    {"infoPene", "CharacterInfo", "관통력 : "},

    {"lab", "labMenu", "연구소", false, "text"},
    {"develop", "upgradeMenu", "능력치 강화", false, "text"},
    {"worldBoss", "worldBossMenus", "월드 보스"},
    {"item", "specialItemMenu", "특수 개발", false, "text"},
    {"skillMenu", "skillMenu", "스킬 연구소", false, "text"},
    {"missionMenu", "missionMenu", "미션", false, "text"},
    {"dailyReward", "dailyRewardMenu", "일일 보상", false, "text"},

    {"baseText", "*", "코린 기지", true},
    {"baseTitle", "*", "코린 기지", true},
    {"baseExp", "*", "기지를 강화하고 방어하세요", true},
    {"baseGo", "*", "이동", true},
    {"baseCancel", "*", "취소", true},

    {"Destination", "MapView", "목적지"},
    // map1 to map20 are the stage buttons' names (see below).

    {"tenLab", "LABManager", "터치당 업그레이드"},
    {"labTitle", "LABManager", "연구소"},
    {"drone1", "LABManager", "공격 드론"},
    {"drone2", "LABManager", "캐릭터 주변에서 전투를 돕습니다\n기본 데미지 : 캐릭터 공격력의 50%\n기본 공격 딜레이 : 0.5"},
    {"drone3", "LABManager", "전투 차량"},
    {"drone4", "LABManager", "캐릭터 주변에서 전투를 돕습니다\n기본 데미지 : 캐릭터 공격력의 500%\n기본 공격 딜레이 : 2.0"},
    {"drone5", "LABManager", "드론 무기 강화"},
    {"drone6", "LABManager", "드론 무기 개량"},
    {"drone7", "LABManager", "차량 무기 강화"},
    {"drone8", "LABManager", "차량 무기 개량"},
    {"droneOwn1", "LABManager/ownDroneText", "보유중", false, "."},
    {"droneOown2", "LABManager/ownTankText", "보유중", false, "."},
    {"droneMax1", "LABManager/droneAsdroneText", "최대", false, "."},
    {"droneMax2", "LABManager/tankAsMaxText", "최대", false, "."},
    {"droneASmax", "LABManager", "최대 : 0.1"},
    {"tankASmax", "LABManager", "최대 : 0.5"},
    {"medic1", "LABManager", "치료 드론"},
    {"medic2", "LABManager", "캐릭터를 지속적으로 치료합니다\n기본 치료량 : 캐릭터 방어력의 50%\n기본 치료 속도 : 2.0"},
    {"medic3", "LABManager", "치료량 증가"},
    {"medic4", "LABManager", "치료 속도 증가"},
    {"medic5", "LABManager", "치료 드론 이동 속도"},
    {"medicOwn", "LABManager/ownMedicDroneText", "보유중", false, "."},
    {"medicMax1", "LABManager/asMaxText", "최대", false, "."},
    {"medicMax2", "LABManager/moveMaxText", "최대", false, "."},
    {"medicSpdMax", "LABManager", "최대 : 9"},
    {"medicASMax", "LABManager", "최대 : 0.3"},
    {"bomber1", "LABManager", "폭격 드론"},
    {"bomber2", "LABManager", "캐릭터 주변에서 전투를 돕습니다(범위 데미지)\n기본 데미지 : 캐릭터 공격력의 600%\n기본 공격 딜레이 : 5.0"},
    {"bomber3", "LABManager", "폭격 드론 무기 강화"},
    {"bomber4", "LABManager", "폭발 범위 강화"},
    {"bomber5", "LABManager", "폭격 드론 무기 개량"},
    {"bomberOwn", "LABManager/ownBomber", "보유중", false, "."},
    {"bomberMax1", "LABManager/bombAsMaxText", "최대", false, "."},
    {"bomberMax2", "LABManager/rangeMaxText", "최대", false, "."},
    {"bomberAsMax", "LABManager", "최대 : 2.0"},
    {"bombMax", "LABManager", "최대 : 6"},

    {"devTitle", "upgradeBoard", "능력치 강화"},
    {"tenDevelop", "upgradeBoard", "터치당 업그레이드"},
    {"devHp", "upgradeBoard", "체력 강화"},
    {"devDef", "upgradeBoard", "방어력 강화"},
    {"devAtk", "upgradeBoard", "무기 강화"},
    {"devDelay", "upgradeBoard", "공격 속도 강화"},
    {"devDelayExp", "upgradeBoard", "공격 딜레이 0.01 감소"},
    {"devRange", "upgradeBoard", "공격 범위 강화"},
    {"devRangeExp", "upgradeBoard", "공격 범위 0.1 증가"},
    {"devSpd", "upgradeBoard", "이동 속도 강화"},
    {"devSpdExp", "upgradeBoard", "이동 속도 0.1 증가"},
    {"devDelayMax", "upgradeBoard/maxASText", "최대", false, "."},
    {"devRangeMax", "upgradeBoard/maxRangeText", "최대", false, "."},
    {"devSpdMax", "upgradeBoard/maxSpdText", "최대", false, "."},
    {"delayMaxText", "upgradeBoard", "최대 : 0.2"},
    {"rangeMaxText", "upgradeBoard", "최대 : 12.0"},
    {"spdMaxText", "upgradeBoard", "최대 : 8.0"},

    {"freeAd", "cosmicAdBtn", "무료 광고 보기"},
    {"freeAdreward", "cosmicAdBtn", "보상 :       x20", false, "text"},

    {"MenuTitle", "Menu", "메뉴"},
    {"Achive", "Menu/achievementBtn", "업적", false, "label"},
    {"Leader", "Menu/leaderboardBtn", "순위표", false, "label"},
    {"coupon", "couponMenu", "쿠폰", false, "text"},
    {"share", "Menu/shareBtn", "공유하기", false, "label"},
    {"bossDic", "bossDic", "보스 도감", false, "text"},
    {"loadCloud", "Cloud/loadBtn", "불러오기", false, "label"},
    {"saveCloud", "Cloud/saveBtn", "저장하기", false, "label"},
    {"playstore", "Menu/storeBtn", "플레이 스토어 열기", false, "label"},
    {"naverCafe", "Menu/cafeBtn", "네이버 카페", false, "label"},
    {"openChat", "Menu/kakaoBtn", "카카오톡 오픈 채팅", false, "label"},
    {"playInfo", "playInfoBtn", "플레이 정보", false, "label"},
    {"exit", "Menu/exitBtn", "게임 종료", false, "label"},
    {"vibe", "Menu", "진동"},
    {"sound", "Menu", "소리"},

    {"couponTitle", "couponPanel", "쿠폰"},
    {"couponExp", "couponPanel", "쿠폰을 입력해 주세요"},
    {"couponConfirm", "couponPanel/confirmBtn", "확인", false, "text"},
    {"couponCancel", "couponPanel/closeBtn", "취소"},
    {"couponFail", "couponPanel/FailUI", "잘못된 쿠폰입니다", false, "message"},
    {"couponFailConfirm", "couponPanel/FailUI/closeBtn", "확인"},
    {"couponSuccess", "couponPanel/SuccessUI", "성공!"},
    {"couponsuccessConfirm", "couponPanel/SuccessUI/closeBtn", "확인"},

    {"loadCloudTitle", "Cloud/loadCloudDialog", "클라우드 데이터 불러오기"},
    {"loadCloudExp", "Cloud/loadCloudDialog", "클라우드에 저장된 데이터를 불러오시겠습니까?"},
    {"loadCloudAlert", "Cloud/loadCloudDialog", "주의) 현재 데이터는 사라집니다"},
    {"loadCloudConfirm", "Cloud/loadCloudDialog", "확인"},
    {"loadCloudCancel", "Cloud/loadCloudDialog", "취소"},
    {"SaveTitle", "Cloud/saveCloudDialog", "클라우드 데이터 저장"},
    {"SaveExp", "Cloud/saveCloudDialog", "데이터를 클라우드에 저장하시겠습니까?"},
    {"SaveAlert", "Cloud/saveCloudDialog", "주의) 이전에 저장된 데이터는 사라집니다."},
    {"SaveConfirm", "Cloud/saveCloudDialog", "확인"},
    {"SaveCancel", "Cloud/saveCloudDialog", "취소"},
    {"loadSuccess", "loadSuccess", "불러오기 성공", false, "message"},
    {"loadSuccessConfirm", "loadSuccess/closeBtn", "확인", false, "label"},
    {"loadFail", "loadFail", "불러오기 실패", false, "message"},
    {"loadFailReason", "loadFail", "네트워크 / 최신 버전 확인 필요"},
    {"loadFailConfirm", "loadFail/closeBtn", "확인", false, "label"},
    {"SaveSuccess", "saveSuccess", "저장 성공", false, "message"},
    {"SaveSuccessConfirm", "saveSuccess/closeBtn", "확인", false, "label"},
    {"SaveFail", "saveFail", "저장 실패", false, "message"},
    {"SaveFailConfirm", "saveFail/closeBtn", "확인", false, "label"},

    {"TrainBtnText", "trainMenu", "훈련장", false, "text"},
    {"trainCancel", "trainPanel/trainCancelBtn", "취소", false, "text"},
    {"trainTitle", "trainPanel", "훈련장"},
    {"trainExp", "trainPanel", "드론 확인, 데미지 측정, 조작 연습을 위한 공간"},
    {"trainconfirm", "trainPanel/trainGoBtn", "이동", false, "text"},

    {"unknownBtn", "*", "던전", true},
    {"unknownTitle", "*", "미스틱 행성", true},
    {"unknownClearHigh", "*", "최고 클리어 단계", true},
    {"unknownStageChoice", "*", "단계", true},
    {"unknownExp", "*", "강력한 미지의 적들이 있는 행성", true},
    {"unknownLeast", "*", "입장 조건", true},
    {"unknownInfo", "*", "맵 정보", true},
    {"unknownLeastStat", "*", "체력 : 400,000,000\n공격력 : 100,000\n방어력 : 25,000", true},
    {"unknownDifficulty", "*", "난이도", true},
    {"unknownFieldResource", "*", "일반 자원", true},
    {"unknownBossResource", "*", "보스 자원", true},
    {"unknownStart", "*", "시작", true},
    {"unknownTouchCount", "*", "터치 횟수", true},
    {"unknownCaution", "*", "미지의 돌 또는 능력치가 부족합니다", true},
    {"unknownConfirm", "*", "확인", true},
    {"unknownMutipleTip", "*", "부스트", true},
};

// Turns a stage number into its page by integer division: stage 5 gives (5 - 1) / 5 + 1 = 1, stage
// 6 gives 2 and stage 20 gives 4. It has to agree with the pages the map view really has, because
// a wrong page is not reported: WireTexts would create the missing path.
constexpr int kStagesPerPage = 5;

// The stage buttons carry their names (map1 to map20) as the destination list authors them.
std::vector<AuthoredText> StageNames() {
    std::vector<AuthoredText> names;
    // Stage 6 becomes role "map6" under "MapView/Content/MapPage2/Stage6". The Korean text is
    // empty because the button's own text is expected to be there already and is kept as it is; if
    // it were missing, the new element would start out blank.
    for (int n = 1; n <= 20; ++n)
        names.push_back({"map" + std::to_string(n),
                         "MapView/Content/MapPage" + std::to_string((n - 1) / kStagesPerPage + 1) + "/Stage" +
                             std::to_string(n),
                         ""});
    return names;
}

// The normal enemies of each stage's map information: HP, ATK, DEF, and those of the second
// enemy where the stage has one.
constexpr std::array<std::array<const char*, 6>, 20> kEnemyStats = {{
    {"100", "10", "5", "", "", ""},
    {"15,000", "500", "50", "", "", ""},
    {"40,000", "1,200", "1,000", "", "", ""},
    {"200,000", "2,500", "2,000", "", "", ""},
    {"350,000", "3,500", "2,500", "500,000", "4,500", "3,000"},
    {"600,000", "6,500", "3,500", "", "", ""},
    {"1,000,000", "8,000", "4,500", "2,500,000", "10,000", "6,000"},
    {"7,000,000", "15,000", "10,000", "", "", ""},
    {"8,000,000", "18,000", "12,000", "15,000,000", "22,000", "16,000"},
    {"25,000,000", "25,000", "15,000", "32,000,000", "30,000", "17,000"},
    {"50,000,000", "40,000", "20,000", "90,000,000", "75,000", "25,000"},
    {"130,000,000", "100,000", "30,000", "170,000,000", "150,000", "35,000"},
    {"450,000,000", "240,000", "50,000", "1,000,000,000", "380,000", "70,000"},
    {"3,000,000,000", "1,050,000", "1,200,000", "4,200,000,000", "1,450,000", "2,000,000"},
    {"6,500,000,000", "1,900,000", "3,200,000", "8,800,000,000", "2,450,000", "4,000,000"},
    {"24,800,000,000", "4,400,000", "5,500,000", "31,000,000,000", "6,000,000", "7,000,000"},
    {"100,000,000,000", "10,000,000", "9,000,000", "160,000,000,000", "12,000,000", "11,000,000"},
    {"540,000,000,000", "35,000,000", "20,000,000", "800,000,000,000", "55,000,000", "30,000,000"},
    {"2,300,000,000,000", "105,000,000", "50,000,000", "3,400,000,000,000", "130,000,000", "70,000,000"},
    {"15,000,000,000,000", "1,500,000,000", "100,000,000", "23,000,000,000,000", "2,700,000,000", "150,000,000"},
}};

// Joins one enemy's figures into a three-line caption; the first row of the table gives "체력 :
// 100", "공격력 : 10" and "방어력 : 5". The figures are ready-made strings, so their thousands
// separators reach the screen unchanged and values of any length fit without number formatting.
std::string Stats(const char* hp, const char* atk, const char* def) {
    // The first literal is wrapped in std::string because two plain character pointers cannot be
    // joined with +.
    return std::string("체력 : ") + hp + "\n공격력 : " + atk + "\n방어력 : " + def;
}

// The twenty map information panels, under "MapInfo/map<n>Info".
std::vector<AuthoredText> MapInformation() {
    // Gathers six captions for each stage and a seventh where there is a second enemy. That is the
    // case for stages 5, 7 and 9 to 20, so the list holds 20 * 6 + 14 = 134 elements.
    std::vector<AuthoredText> texts;
    // The bound must match the number of rows in kEnemyStats: the row is read with an unchecked
    // index, so a twenty-first stage without a row would read past the array.
    for (int n = 1; n <= 20; ++n) {
        // For stage 7 these are "map7" and "MapInfo/map7Info". The first is the prefix of the role
        // names, the second the path that WireTexts walks and creates where it is missing.
        const std::string m = "map" + std::to_string(n), panel = "MapInfo/" + m + "Info";
        // Stages count from 1 and rows from 0. Within a row, entries 0 to 2 belong to the first
        // enemy and 3 to 5 to the second.
        const auto& s = kEnemyStats[static_cast<std::size_t>(n - 1)];
        texts.push_back({m + "title", panel, "맵 정보"});
        texts.push_back({m + "common", panel, "일반 몬스터"});
        texts.push_back({m + "commonExp", panel, Stats(s[0], s[1], s[2])});
        // An empty fourth entry means that the stage has no second enemy, so the test looks at its
        // first character; the pointer itself is never null. Stage 5 uses the role
        // "map5CommonExp2" with a capital C, while stage 7, for example, uses "map7commonExp2".
        // The role is both the object's name and the key in the class's references, so the
        // difference in case matters to whatever looks the element up.
        if (*s[3]) texts.push_back({n == 5 ? "map5CommonExp2" : m + "commonExp2", panel, Stats(s[3], s[4], s[5])});
        texts.push_back({m + "boss", panel, "필드 보스"});
        texts.push_back({m + "start", panel, "시작"});
        texts.push_back({m + "cancel", panel, "취소"});
    }
    return texts;
}

// The paths start with the panel's name because PanelTexts resolves them from the canvas, even
// though the class sits on the panel. Both rows are marked as belonging to a panel built
// elsewhere, so if "timerButton" is missing, "getText" is left out and no button is created for
// it.
const AuthoredText kDailyReward[] = {
    {"dailyTitle", "dailyRewardPanel", "일일 보상", true},
    {"getText", "dailyRewardPanel/timerButton", "받기", true},
};

// A rule-B class on the panel that holds its elements; nothing when the lobby lacks the panel.
void PanelTexts(engine::Transform& canvas, std::string_view panel, std::string_view className,
                std::span<const AuthoredText> elements) {
    // Looks the panel up without creating it, so the panel has to stand before this runs.
    engine::Transform* host = canvas.Find(panel);
    if (!host) return;
    // The class goes on the panel's object, but the root for the paths is still the canvas.
    // Element tables passed here therefore need paths that include the panel's name.
    WireTexts(AddTextClass<texts::RuleBText>(host->object(), className), canvas, elements);
}

}  // namespace

// Must run after the lobby's parts have built their widgets. If it ran earlier, the "*" rows
// marked as belonging to a panel would find nothing and be dropped, and other rows would create
// new elements where a part is about to author its own. Running it last also lets existing
// captions be adopted under their role's name.
void AttachLobbyTexts(engine::World& world, engine::Transform& canvas) {
    engine::Object& host = canvas.object();
    // The canvas object receives two classes of the same type, this one and "WorldLanguage" below,
    // so the class name is what tells them apart.
    auto& lobby = AddTextClass<texts::RuleAText>(host, "Language");
    WireTexts(lobby, canvas, kLobby);
    // Adds to the same class as the table above, so its references hold both sets. Roles must not
    // repeat across the two, since a later element replaces the reference of an earlier one with
    // the same role. The temporary list lives until the call returns.
    WireTexts(lobby, canvas, StageNames());

    // Created before the wiring so that the paths starting with "MapInfo" find this object and put
    // their panels under it. The pointer is kept because those panels are reached through it
    // afterwards.
    engine::Object* mapInfo = world.CreateObject("MapInfo", &canvas);
    const std::vector<AuthoredText> maps = MapInformation();
    WireTexts(AddTextClass<texts::RuleAText>(host, "WorldLanguage"), canvas, maps);
    // Hides the twenty panels one by one and leaves "MapInfo" itself active, so that a single
    // panel can be shown by activating just that one. This has to follow the wiring, because the
    // panels are created there and the object has no children before it.
    for (engine::Transform* panel : mapInfo->transform().Children()) panel->object().SetActive(false);

    // The cloud dialogs open over the menu.
    for (const char* dialog : {"Cloud/loadCloudDialog", "Cloud/saveCloudDialog"})
        if (engine::Transform* d = canvas.Find(dialog)) d->object().SetActive(false);

    // From here on the classes belong to separate panels, and a lobby that lacks one of them
    // simply goes without its class. The calls do not depend on one another.
    PanelTexts(canvas, "dailyRewardPanel", "DailyRewardLanguage", kDailyReward);
    PanelTexts(canvas, "SpecialItemManager", "SpecialItemLanguage", SpecialItemTexts());
    PanelTexts(canvas, "SkillStoreManager", "SkillLanguage", SkillTexts());
    PanelTexts(canvas, "bossDicPanel", "DictionaryLanguage", DictionaryTexts());
    PanelTexts(canvas, "tutorial", "TutorialLanguage", TutorialTexts());
    // Unlike the panels above, these two are located through their manager, and their element
    // paths start at the panel found, not at the canvas. A null panel skips the entry. The tables
    // are held by address to avoid copying them, which works because the functions return
    // references. Both tuples must have the same types, or the braced list would not compile.
    for (auto [manager, className, elements] :
         {std::tuple{"WorldBossEnterManager", "WorldBossLanguage", &CommandShipPanelTexts()},
          std::tuple{"WorldBos2EnterManager", "WorldBoss2Language", &BattleRoidPanelTexts()}})
        if (engine::Object* panel = WorldBossPanel(world, canvas, manager))
            WireTexts(AddTextClass<texts::RuleBText>(*panel, className), panel->transform(), *elements);
}

}  // namespace scenes
