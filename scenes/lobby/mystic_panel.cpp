/*
 * Builds the entry panel for the mystic planet: fixed captions, value texts that start empty,
 * arrow buttons for stage and boost, a start button and a hidden refusal message. The
 * MysticManager component on the panel gets references to the values, arrows, toggle and refusal,
 * while the start button is bound here to its GoPlanet operation. The captions are stored nowhere,
 * so they can be reached by object name alone.
 */
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "modes/mystic_manager.h"
#include "scenes/lobby/mode_panels.h"
#include "scenes/lobby/shop_widgets.h"
#include "scenes/scene_parts.h"

namespace scenes {
using namespace progress;

engine::Object* BuildMysticPanel(engine::World& world, engine::Transform& canvas) {
    engine::Object* panel = HiddenPanel(world, "mysticPanel", canvas);
    auto* m = panel->AddComponent<modes::MysticManager>();
    engine::Transform& root = panel->transform();

    // Captions in Korean as authored; the lobby's text table writes the English ones.
    AddText(world, "unknownTitle", root, "미스틱 행성");
    AddText(world, "unknownExp", root, "강력한 미지의 적들이 있는 행성");
    AddText(world, "unknownLeast", root, "입장 조건");
    // These requirements are plain caption text; nothing here ties them to the condition tested on
    // entry, so a change to one has to be repeated in the other.
    AddText(world, "unknownLeastStat", root, "체력 : 400,000,000\n공격력 : 100,000\n방어력 : 25,000");
    AddText(world, "unknownInfo", root, "맵 정보");
    AddText(world, "unknownClearHigh", root, "최고 클리어 단계");
    AddText(world, "unknownStageChoice", root, "단계");
    AddText(world, "unknownDifficulty", root, "난이도");
    AddText(world, "unknownFieldResource", root, "일반 자원");
    AddText(world, "unknownBossResource", root, "보스 자원");
    AddText(world, "unknownMutipleTip", root, "부스트");
    AddText(world, "unknownTouchCount", root, "터치 횟수");

    // Unlike the captions above, these are kept in fields, because their content changes with the
    // chosen stage and boost.
    m->stage = AddText(world, "stage", root, "");
    m->hardText = AddText(world, "hardText", root, "");
    m->rewardText = AddText(world, "rewardText", root, "");
    m->bossRewardText = AddText(world, "bossRewardText", root, "");
    m->highClear = AddText(world, "highClear", root, "");
    m->multipleText = AddText(world, "multipleText", root, "");
    m->consumeStoneText = AddText(world, "consumeStoneText", root, "");
    // The panel wires its arrows itself when it starts.
    m->stageUpBtn = AddButton(world, "stageUpBtn", root);
    m->stageDownBtn = AddButton(world, "stageDownBtn", root);
    m->boostUpBtn = AddButton(world, "boostUpBtn", root);
    m->boostDownBtn = AddButton(world, "boostDownBtn", root);
    m->tenToggle = shops::AddTenToggle(world, root);

    // Bound at build time, so it must not be wired a second time with the arrows.
    engine::Button* start = shops::AddBoundButton(world, "startBtn", root, *m, "GoPlanet");
    AddText(world, "unknownStart", start->transform(), "시작");

    // Child of the panel, with an "okBtn" that closes the message alone and leaves the player at
    // the stage choice.
    engine::Object* refusal = HiddenPanel(world, "CantEnterMessage", root);
    AddText(world, "unknownCaution", refusal->transform(), "미지의 돌 또는 능력치가 부족합니다");
    AddText(world, "unknownConfirm", AddPanelSwitch(world, "okBtn", refusal->transform(), *refusal, false)->transform(),
            "확인");
    m->CantEnterMessage = refusal;

    AddPanelSwitch(world, "closeBtn", root, *panel, false);
    // The opening button hangs under the canvas, not the panel, because the panel starts hidden
    // and a button inside it could not be pressed.
    AddText(world, "unknownBtn", AddPanelSwitch(world, "mysticMenu", canvas, *panel, true)->transform(), "던전");
    return panel;
}

QX_SCENE_PART("lobby", BuildMysticPanel);

}  // namespace scenes
