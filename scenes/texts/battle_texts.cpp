/*
 * Puts the Korean captions on the battle canvas and the training room. Each Attach function adds a
 * text class to the canvas and lets WireTexts join it to rows that give a role, a place and a
 * caption. For a battle, the place of the boss's name and difficulty depends on whether the canvas
 * has a boss hit-point bar, so the bar must be there before the texts are attached.
 */
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "scenes/texts/screen_texts.h"
#include "scenes/texts/text_wiring.h"
#include "texts/in_game_language.h"

namespace scenes {
namespace {

// Roles are distinct here but places repeat: vibe, sound and bgmtext all stand under
// InGameUIManager/SettingUI. A row is therefore told apart by its role, not its place.
const AuthoredText kBattle[] = {
    {"lockText", "LockButton", "화면 잠금"},
    {"changeView", "InGameUIManager/ViewButton", "시점 변경"},
    {"injuryText", "InGameUIManager/gameoverUI", "부상을 입어 기지로 귀환합니다."},
    {"injuryConfirm", "InGameUIManager/gameoverUI/LobbyButton", "확인"},
    {"menuTitle", "InGameUIManager/SettingUI", "메뉴"},
    {"resume", "InGameUIManager/SettingUI/CloseButton", "계속하기"},
    {"restart", "InGameUIManager/gameoverUI/RestartButton", "다시 시작"},
    {"backToBase", "InGameUIManager/SettingUI", "기지로 귀환"},
    {"spawnSpeed", "SpawnSpeed", "생성 속도"},
    {"vibe", "InGameUIManager/SettingUI", "진동"},
    {"sound", "InGameUIManager/SettingUI", "소리"},
    {"macroText", "InGameUIManager/MacroPreventUI/MacroPreventBack", "매크로 방지"},
    {"toggleText", "InGameUIManager/SettingUI/damageToggle", "데미지 표시"},
    {"toggleParticle", "InGameUIManager/SettingUI/particleToggle", "효과 표시"},
    {"togglejoystick", "InGameUIManager/SettingUI/joystickToggle", "조이스틱 사용"},
    {"togglejoystickPostion", "InGameUIManager/SettingUI/toggle", "조이스틱 오른쪽 배치"},
    {"toggleQuick", "InGameUIManager/SettingUI/quickMenuToggle", "빠른 메뉴 숨기기"},
    {"toggleMission", "InGameUIManager/SettingUI/missionToggle", "미션 숨기기"},
    {"quickRestart", "InGameUIManager/quickRestart", "재시작"},
    {"quickLobby", "InGameUIManager/quickLobby", "로비"},
    {"missionBoardText", "InGameUIManager", "미션 진행도"},
    {"bossAttackToggle", "InGameUIManager/SettingUI/bossAttackToggle", "보스 공격"},
    {"bgmtext", "InGameUIManager/SettingUI", "배경음악"},
    {"GetItem", "GetItemUI/Background", "획득한 아이템"},
    {"ItemConfirm", "GetItemUI/Background/CloseButton", "확인"},
};
// The boss's name and difficulty stand on the arenas' boss hit-point bar; a stage has no such
// bar and keeps them out of sight.
constexpr const char* kBossLabels = "bossLabels";

const AuthoredText kTrainingRoom[] = {
    {"dps", "", "초당 데미지"},
    {"highDps", "", "최고 초당 데미지"},
};

}  // namespace

void AttachBattleTexts(engine::World& world, engine::Transform& canvas) {
    auto& hud = AddTextClass<texts::InGameLanguage>(canvas.object(), "InGameLanguage");
    // This one lookup settles both the place of the two boss labels and whether they are hidden at
    // the end.
    const bool bar = canvas.Find("bossHpBar") != nullptr;
    const std::string bossLabels = bar ? "bossHpBar" : kBossLabels;
    // The fixed rows are copied into a vector because the place of Bossname is known only at run
    // time.
    std::vector<AuthoredText> elements(std::begin(kBattle), std::end(kBattle));
    elements.push_back({"Bossname", bossLabels, "보스"});
    WireTexts(hud, canvas, elements);
    // The difficulty element is kept in the class's own field and also under its role in refs;
    // both must name the same element.
    hud.bossDifficulty = AuthoredElement(world, canvas, {"bossDifficulty", bossLabels, "난이도"});
    hud.refs["bossDifficulty"] = hud.bossDifficulty;
    // Hiding the group takes the name and the difficulty out of sight together. The result of Find
    // is used directly, so the group must exist by now; keep this after the labels are wired.
    if (!bar) canvas.Find(kBossLabels)->object().SetActive(false);
}

void AttachTrainingRoomTexts(engine::World& world, engine::Transform& canvas) {
    (void)world;
    WireTexts(AddTextClass<texts::RuleAText>(canvas.object(), "TrainningRoomLanguage"), canvas, kTrainingRoom);
}

}  // namespace scenes
