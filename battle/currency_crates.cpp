/*
 * Pays out three kinds of crate. The blue-ruby and cosmic crates add the amount to both the
 * balance and the earned total, then update the HUD, the label and the effect. The ruby crate
 * turns a draw into a base amount and supplies the multiple for the shared payout.
 */
#include "battle/currency_crates.h"

#include "battle/in_game_ui_manager.h"
#include "battle/pickup_labels.h"
#include "engine/math/checked.h"
#include "engine/random.h"
#include "state/data_manager.h"
#include "state/stored_range.h"

namespace battle {

using state::DataManager;

void BlueRubyCrate::GetRuby(std::int32_t ruby) {
    DataManager::blueRuby(engine::SaturatingAdd<std::int64_t>(DataManager::blueRuby(), ruby));
    DataManager::earnBlueRuby(engine::SaturatingAdd<std::int64_t>(DataManager::earnBlueRuby(), ruby));
    // Reads the balance back so the HUD shows the saturated value; with no HUD the credit above
    // still stands.
    if (auto* hud = InGameUIManager::instance()) hud->UpdateBlueRuby(DataManager::blueRuby());
    PlaceLabel(&BlueRubyText::ruby, rubyText, hudpos, ruby);
    PlayEffect(rubyParticle);
}

void CosmicCrate::GetCosmic(std::int32_t cosmic) {
    DataManager::cosmic(engine::SaturatingAdd<std::int64_t>(DataManager::cosmic(), cosmic));
    DataManager::earnCosmic(engine::SaturatingAdd<std::int64_t>(DataManager::earnCosmic(), cosmic));
    if (auto* hud = InGameUIManager::instance()) hud->UpdateCosmic(DataManager::cosmic());
    PlaceLabel(&CosmicText::cosmic, cosmicText, hudpos, cosmic);
    PlayEffect(cosmicParticle);
}

std::int32_t RubyCrate::Draw() {
    return engine::Rng().Range(1, 100);
}

void RubyCrate::Pay(std::int32_t roll) {
    // A roll of 50 fails the first test and passes the second, so it pays 2.
    GetRuby(roll <= 49 ? 1 : (roll <= 89 ? 2 : 3));
}

std::int32_t RubyCrate::RubyMultiple() const {
    return state::StoredWithin(state::PropertyId::mysticMultiple, 1, 100);
}

}  // namespace battle
