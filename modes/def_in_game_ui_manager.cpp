/*
 * Writes the base scene's balances and base figures into their texts. OnStart fills everything
 * once; afterwards callers push changes, either a single balance through its update method or the
 * whole information panel through UpdateBaseInfo. Levels and balances are read from the stored
 * data at each refresh, so a caller has to store its change first and refresh second. The mute and
 * vibration handlers hand their button pairs to the shared battle functions.
 */
#include "modes/def_in_game_ui_manager.h"

#include "battle/number_texts.h"
#include "battle/setting_pairs.h"
#include "engine/core/component_types.h"
#include "engine/prefs/prefs.h"
#include "engine/text/number_text.h"
#include "modes/defense_base_state.h"
#include "modes/stored_levels.h"
#include "state/data_manager.h"

namespace modes {

using state::DataManager;

engine::SceneInstance<DefInGameUIManager> DefInGameUIManager::m_instance;

namespace {

// A text handle that resolves to nothing is passed over, so the remaining texts are still written.
void Write(const engine::Handle<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get()) t->text = std::move(value);
}

std::string Digits(std::int64_t v) {
    return engine::IntegerText(v);
}

}  // namespace

// Rounding to 15 digits hides binary remainders: 2 + 36 * -0.05 comes out a hair under 0.2 as a
// double but is shown as 0.2.
std::string DelayText(double seconds) {
    return engine::DoubleText(seconds);
}

// The two refresh methods are listed beside the button handlers, so they too can be called by
// name; the single balance updates are not.
const engine::MethodTable& DefInGameUIManager::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("MuteOn", &DefInGameUIManager::MuteOn)
                                             .Add("MuteOff", &DefInGameUIManager::MuteOff)
                                             .Add("VibeOn", &DefInGameUIManager::VibeOn)
                                             .Add("VibeOff", &DefInGameUIManager::VibeOff)
                                             .Add("UpdateBaseInfo", &DefInGameUIManager::UpdateBaseInfo)
                                             .Add("InitializeStat", &DefInGameUIManager::InitializeStat);
    return t;
}

std::string DefInGameUIManager::fDoubleToStringNumber(double dNumber) {
    return battle::fDoubleToStringNumber(dNumber);
}

std::string DefInGameUIManager::GetThousandCommaText(double data) {
    return battle::GetThousandCommaText(data);
}

void DefInGameUIManager::OnStart() {
    // The base scene never counts as a running battle for the anti-macro prompt.
    engine::Prefs().SetInt("IsInGame", 0);
    UpdateBaseInfo();
    InitializeStat();
}

// Rewrites the nine base figures. The language is read on each call, unlike the upgrade panel,
// which copies it once. Damage is shown as a share of the critical damage, so turret level 10
// reads 100% and cannon level 10 reads 700%. Hit points come from DefenseBaseState's own formula;
// the other formulas are repeated here and must stay equal to those of the upgrade panel and the
// weapons.
void DefInGameUIManager::UpdateBaseInfo() {
    const std::string prefix =
        DataManager::isEnglish() ? " Korrin Critical Damage " : " 코린 치명타 공격력의 ";
    Write(baseHp, Digits(DefenseBaseState::MaxHpOfLevel(BaseHpLevel())));
    Write(baseFix, Digits(BaseFixLevel()));
    Write(ownTurret, Digits(TurretLevel()));
    Write(turretAtk, prefix + Digits(5 * TurretDmgLevel() + 50) + "%");
    Write(cannonAtk, prefix + Digits(20 * CannonDmgLevel() + 500) + "%");
    Write(turretAs, DelayText(2 + TurretDelayLevel() * -0.05));
    Write(turretRange, Digits(TurretRangeLevel() + 10));
    Write(cannonAs, DelayText(3 + CannonDelayLevel() * -0.05));
    Write(cannonReach, Digits(CannonReachLevel() + 50));
}

void DefInGameUIManager::InitializeStat() {
    UpdateCrystalText(DataManager::crystal());
    UpdateCosmicText(DataManager::cosmic());
    UpdateRubyText(DataManager::ruby());
    UpdateBlueRubyText(DataManager::blueRuby());
    // The text called stone shows the mystic ticket balance.
    UpdateStoneText(DataManager::mysticTicket());
    UpdateSteelText(DataManager::steel());
}

// Crystal is a double and takes the shortened number format; the five integer balances below take
// the thousands-comma format instead.
void DefInGameUIManager::UpdateCrystalText(double crystal) {
    Write(crystalText, fDoubleToStringNumber(crystal));
}
void DefInGameUIManager::UpdateCosmicText(std::int64_t cosmic) {
    // The formatter takes a double, which holds whole numbers exactly up to 2 to the 53rd power;
    // larger balances could show rounded last digits.
    Write(cosmicText, GetThousandCommaText(static_cast<double>(cosmic)));
}
void DefInGameUIManager::UpdateRubyText(std::int64_t ruby) {
    Write(rubyText, GetThousandCommaText(static_cast<double>(ruby)));
}
void DefInGameUIManager::UpdateBlueRubyText(std::int64_t blueruby) {
    Write(blueRubyText, GetThousandCommaText(static_cast<double>(blueruby)));
}
void DefInGameUIManager::UpdateStoneText(std::int64_t ticket) {
    Write(stoneText, GetThousandCommaText(static_cast<double>(ticket)));
}
void DefInGameUIManager::UpdateSteelText(std::int64_t steel) {
    Write(steelText, GetThousandCommaText(static_cast<double>(steel)));
}

// Both buttons of the pair are passed along, since one press concerns the two of them.
void DefInGameUIManager::MuteOn() {
    battle::PressMuteOn(muteOnBtn, muteOffBtn);
}
void DefInGameUIManager::MuteOff() {
    battle::PressMuteOff(muteOnBtn, muteOffBtn);
}
void DefInGameUIManager::VibeOn() {
    battle::PressVibeOn(vibeOnBtn, vibeOffBtn);
}
void DefInGameUIManager::VibeOff() {
    battle::PressVibeOff(vibeOnBtn, vibeOffBtn);
}

}  // namespace modes
