/*
 * At start, fills and colours one difficulty label in the two boss scenes, then hands over to the
 * table-driven texts of RuleAText.
 */
#include "texts/in_game_language.h"

#include <optional>

#include "engine/core/world.h"
#include "engine/math/color.h"
#include "state/data_manager.h"

namespace texts {

void InGameLanguage::OnStart() {
    // Called outside RuleAText::OnStart because that one writes only with English selected.
    LabelDifficulty();
    RuleAText::OnStart();
}

void InGameLanguage::LabelDifficulty() {
    const std::string& scene = object().world().ActiveSceneName();
    // Stays empty outside the two scenes, so the label there is left untouched; 0 is a real value
    // and means Normal.
    std::optional<int> difficulty;
    if (scene == "boss") difficulty = state::DataManager::crtCommandShipDifficulty();
    if (scene == "boss2") difficulty = state::DataManager::crtBattleRoidDifficulty();
    engine::Text* label = bossDifficulty.Get();
    if (!difficulty || !label) return;
    switch (*difficulty) {
        case 2:
            label->text = "Very Hard";
            label->color = engine::Color{1, 0, engine::Color::ByteToUnit(176), 1};
            break;
        case 1:
            label->text = "Hard";
            label->color = engine::Color{1, 0, engine::Color::ByteToUnit(28), 1};
            break;
        case 0:
            label->text = "Normal";
            label->color = engine::Color{0, 1, 0.8f, 1};
            break;
        default:
            break;  // left as authored
    }
}

}  // namespace texts
