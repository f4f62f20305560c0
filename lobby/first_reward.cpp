/*
 * Marks a first-reward label as paid when it starts, by mapping its stage number to the matching
 * stored flag. OnStart fetches the text before calling clear, which needs it for the grey colour.
 */
#include "lobby/first_reward.h"

#include <optional>

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "state/data_manager.h"

namespace lobby {
namespace {

using state::DataManager;

// The first-clear flag of a label's stage, or nothing when the stage has none.
std::optional<bool> RewardPaid(std::int32_t stage) {
    switch (stage) {
        case 10:
            return DataManager::boss10Reward();
        case 11:
            return DataManager::boss11Reward();
        case 12:
            return DataManager::boss12Reward();
        case 14:
            return DataManager::boss14Reward();
        case 15:
            return DataManager::boss15Reward();
        case 16:
            return DataManager::boss16Reward();
        case 17:
            return DataManager::boss17Reward();
        case 18:
            return DataManager::boss18Reward();
        case 19:
            return DataManager::boss19Reward();
        case 20:
            return DataManager::boss20Reward();
        case 101:
            return DataManager::worldBoss1Reward();
        case 102:
            return DataManager::worldBoss1HardReward();
        case 103:
            return DataManager::worldBoss2Reward();
        case 104:
            return DataManager::worldBoss2HardReward();
        case 105:
            return DataManager::worldBoss1VeryHardReward();
        case 106:
            return DataManager::worldBoss2VeryHardReward();
        default:
            // Stage 13 and numbers outside the two ranges end here, which keeps "no such reward"
            // distinct from "not paid yet".
            return std::nullopt;
    }
}

}  // namespace

void FirstReward::OnStart() {
    title = GetComponent<engine::Text>();
    if (DataManager::isEnglish())
        if (engine::Text* t = title.Get()) t->text = "First Reward";
    clear();
}

void FirstReward::clear() {
    // A missing flag counts as unpaid here. The method only adds the mark and never removes one,
    // so an unpaid label keeps its authored look.
    if (!RewardPaid(stage).value_or(false)) return;
    if (engine::Image* strike = line.Get()) strike->SetEnabled(true);
    // Stage labels also turn grey; world-boss labels keep their colour.
    if (stage <= 20)
        if (engine::Text* t = title.Get()) t->color = engine::Color::FromBytes(100, 100, 100);
}

const engine::FieldTable& FirstReward::Fields() {
    // Built on the first call and shared by all labels; the strings are the names under which the
    // two handles are listed.
    static const engine::FieldTable t =
        engine::FieldTable().Add("title", &FirstReward::title).Add("line", &FirstReward::line);
    return t;
}

QX_COMPONENT_TYPE(FirstReward, "FirstReward", &FirstReward::Fields);

}  // namespace lobby
