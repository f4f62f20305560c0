/*
 * Builds the hidden mission panel: a title, one row per mission, a reset block and the buttons
 * that open and close it. A row number selects a Korean and an English text; the Korean one goes
 * into the row's label, the English one into its language component. The row's widgets are stored
 * in the quest manager's arrays under that same number, which keeps text, progress and reward
 * button together.
 */
#include <string>

#include "engine/core/world.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "lobby/mission_table.h"
#include "lobby/quest_manager.h"
#include "scenes/lobby/progress_panels.h"
#include "scenes/lobby/progress_widgets.h"
#include "scenes/scene_parts.h"
#include "state/time_manager.h"
#include "texts/mission_language.h"

namespace scenes {
using namespace progress;

namespace {

// The Korean row texts the board is authored with; the English ones come with the text tables.
std::string MissionDescription(int row) {
    // The leading space joins the text to a number: row 0 gives "1 스테이지 몬스터 5000마리 처치". The 5000
    // is plain text, so a changed goal in the mission table does not reach it.
    const std::string mob = " 스테이지 몬스터 5000마리 처치";
    const std::string boss = " 스테이지 보스 처치";
    // The stage-boss rows follow their counters: stages 10 to 13 are out of order.
    static constexpr int kBossStages[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 10, 11, 12, 14, 15, 16, 17, 18};
    // Looked up for all rows, although only the default case reads it, so the row must be a valid
    // table index even where the text is fixed.
    const lobby::MissionRow& mission = lobby::MissionTable()[static_cast<std::size_t>(row)];
    if (row < 18) return std::to_string(row + 1) + mob;
    // Row 27 takes entry 27 - 18 = 9 and so names stage 13, row 28 names stage 10, and row 31 is
    // back in step with stage 14.
    if (row < 36) return std::to_string(kBossStages[row - 18]) + boss;
    switch (row) {
        case 36:
            return "커맨드쉽 노멀 처치";
        case 37:
            return "커맨드쉽 하드 처치";
        case 38:
            return "배틀로이드 노멀 처치";
        case 39:
            return "배틀로이드 하드 처치";
        case 50:
            return "19" + mob;
        case 51:
            return "19" + boss;
        case 52:
            return "20" + mob;
        case 53:
            return "20" + boss;
        case 54:
            return "커맨드쉽 매우 어려움 처치";
        case 55:
            return "배틀로이드 매우 어려움 처치";
        default:
            // Rows 40 to 49 and anything above 55 end here, with the goal read as a level: a goal
            // of 30 gives "미스틱 행성 30 레벨 클리어".
            return "미스틱 행성 " + std::to_string(mission.goal) + " 레벨 클리어";
    }
}

// The English row texts, written over the Korean ones when English is selected.
std::string MissionEnglish(int row) {
    // Has to match the list in MissionDescription entry for entry, or the two languages would name
    // different bosses for one row.
    static constexpr int kBossStages[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 10, 11, 12, 14, 15, 16, 17, 18};
    auto mob = [](int stage) { return "Kill 5000 monsters of stage " + std::to_string(stage); };
    auto boss = [](int stage) { return "Defeat the boss of stage " + std::to_string(stage); };
    if (row < 18) return mob(row + 1);
    if (row < 36) return boss(kBossStages[row - 18]);
    switch (row) {
        case 36:
            return "Defeat Command Ship Normal";
        case 37:
            return "Defeat Command Ship Hard";
        case 38:
            return "Defeat Battle Roid Normal";
        case 39:
            return "Defeat Battle Roid Hard";
        case 50:
            return mob(19);
        case 51:
            return boss(19);
        case 52:
            return mob(20);
        case 53:
            return boss(20);
        case 54:
            return "Defeat Command Ship Very Hard";
        case 55:
            return "Defeat Battle Roid Very Hard";
        default:
            return "Clear Mystic Planet level " +
                   std::to_string(lobby::MissionTable()[static_cast<std::size_t>(row)].goal);
    }
}

}  // namespace

engine::Object* BuildQuestPanel(engine::World& world, engine::Transform& canvas) {
    state::TimeManager::EnsureExists(world);
    engine::Object* panel = HiddenPanel(world, "questPanel", canvas);
    auto* board = panel->AddComponent<lobby::QuestManager>();
    engine::Transform& root = panel->transform();

    board->questTitle = AddText(world, "questTitle", root, "미션");
    engine::Transform& rows = Element(world, "rows", root)->transform();
    for (int i = 0; i < lobby::kMissionRowCount; ++i) {
        engine::Transform& row = Element(world, "row" + std::to_string(i), rows)->transform();
        // Widget names repeat from row to row, so only the parent "row0", "row1" and so on tells
        // them apart. The manager's arrays need room for kMissionRowCount entries.
        board->achieveArr[i] = AddText(world, "achieveArr", row, "");
        AddText(world, "missionExp", row, MissionDescription(i));
        engine::Button* reward = AddButton(world, "rewardBtn", row);
        reward->interactable = false;  // only a completed, unclaimed row makes it usable
        board->rewardBtn[i] = reward;
        board->getText[i] = AddText(world, "getText", reward->transform(), "받기");
        AddText(world, "reward", row, "보상");
        row.object().AddComponent<texts::MissionLanguage>()->missionExp = MissionEnglish(i);
    }

    board->timeLabel = AddText(world, "timeLabel", root, "");
    engine::Button* reset = AddButton(world, "resetBtn", root);
    reset->interactable = false;
    // The method is found by its name as a string, so renaming it in QuestManager means changing
    // it here too.
    reset->onClick.AddBinding(*board, "ResetClicked");
    board->resetBtn = reset;
    board->resetText = AddText(world, "resetText", reset->transform(), "미션 초기화");
    board->resetCoolText = AddText(world, "resetCoolText", root, "14일마다 초기화 가능");
    AddPanelSwitch(world, "closeBtn", root, *panel, false);

    // The menu button sits on the canvas, outside the panel, so it stays available while the panel
    // is hidden; its caption is a child of the button.
    AddText(world, "text", AddPanelSwitch(world, "missionMenu", canvas, *panel, true)->transform(), "미션");
    return panel;
}

QX_SCENE_PART("lobby", BuildQuestPanel);

}  // namespace scenes
