/*
 * Fills the results panel with the difference between each currency's stored amount and the HUD's
 * snapshot. The amounts are worked out again on every enable, so the panel shows the state at the
 * moment it opens.
 */
#include "battle/show_earn_resource.h"

#include <string>

#include "battle/in_game_ui_manager.h"
#include "battle/number_texts.h"
#include "engine/math/checked.h"
#include "state/data_manager.h"

namespace battle {

using state::DataManager;

namespace {
void Write(const engine::Handle<engine::Text>& t, std::string text) {
    if (auto* txt = t.Get()) txt->text = std::move(text);
}
// 120 now against 100 at the start gives "20"; spending more than was earned gives a negative
// number.
std::string Earned(std::int64_t now, std::int64_t first) {
    return std::to_string(engine::SaturatingSub(now, first));
}
}  // namespace

void ShowEarnResource::OnStart() {
    // The Korean title is the panel's own text.
    if (DataManager::isEnglish()) Write(title, "Earned Resource");
}

void ShowEarnResource::OnEnable() {
    const InGameUIManager* hud = InGameUIManager::instance();
    // The snapshot lives in the HUD, so without one the texts stay as they are.
    if (!hud) return;
    Write(crystalText, fDoubleToStringNumber(DataManager::crystal() - hud->firstCrystal));
    Write(cosmicText, Earned(DataManager::cosmic(), hud->firstCosmic));
    Write(rubyText, Earned(DataManager::ruby(), hud->firstRuby));
    Write(blueRubyText, Earned(DataManager::blueRuby(), hud->firstBlueruby));
    Write(mysticText, Earned(DataManager::mysticTicket(), hud->firstMystic));
    Write(steelText, Earned(DataManager::steel(), hud->firstSteel));
}

}  // namespace battle
