/*
 * Picks the nearest eligible monster for a support unit and reads the switch that limits the
 * choice to bosses.
 */
#include "battle/support_targeting.h"

#include "battle/in_game_ui_manager.h"
#include "battle/unit_lists.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace battle {

StateBase* NearestEnemy(const std::vector<engine::Handle<StateBase>>& detected, bool bossOnly,
                        std::vector<engine::Handle<StateBase>>& enemies, engine::Vector3 from) {
    KeepMatching(enemies, detected, [bossOnly](const StateBase& unit) {
        // With `bossOnly` off, the second test passes any type; with it on, only type 1 remains.
        return unit.object().CompareTag("Monster") && !(bossOnly && unit.type != 1);
    });
    if (enemies.empty()) return nullptr;
    // KeepMatching has just dropped the empty entries and nothing here destroys units, so these
    // Get() results are used without a null test.
    StateBase* target = enemies.front().Get();
    for (const auto& entry : enemies) {
        StateBase* unit = entry.Get();
        if (engine::Distance(from, target->transform().Position()) >
            engine::Distance(from, unit->transform().Position()))
            target = unit;
    }
    return target;
}

bool BossOnlyToggle(bool current) {
    InGameUIManager* hud = InGameUIManager::instance();
    engine::Toggle* toggle = hud ? hud->bossAttackToggle.Get() : nullptr;
    return toggle ? toggle->IsOn() : current;
}

}  // namespace battle
