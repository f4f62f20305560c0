/*
 * Button handlers that change balances, counters and ownership flags directly in DataManager, and
 * wipe the stored preferences after a question. A grant adds to the stored value and raises a
 * refresh, so that displays can follow. The wipe is split over three handlers: ResetData opens the
 * question, ConfirmResetData deletes and reloads, and CancelResetData just closes the panel.
 */
#include "services/debug_tst.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log.h"
#include "engine/math/checked.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "state/data_manager.h"
#include "state/state_events.h"

namespace services {

using engine::SaturatingAdd;
using state::DataManager;

// Crystal is added as floating point, while the integer balances go through SaturatingAdd and stop
// at the type's limit instead of wrapping. The 32-bit grant fields are widened to std::int64_t
// first, so the sums are made in 64 bits.
void DebugTst::input() {
    DataManager::crystal(DataManager::crystal() + cry);
    DataManager::earnCrystal(DataManager::earnCrystal() + cry);
    DataManager::cosmic(SaturatingAdd(DataManager::cosmic(), std::int64_t{debugCosmic}));
    DataManager::earnCosmic(SaturatingAdd(DataManager::earnCosmic(), std::int64_t{debugCosmic}));
    DataManager::ruby(SaturatingAdd(DataManager::ruby(), std::int64_t{debugRuby}));
    DataManager::earnRuby(SaturatingAdd(DataManager::earnRuby(), std::int64_t{debugRuby}));
    DataManager::blueRuby(SaturatingAdd(DataManager::blueRuby(), std::int64_t{debugBlue}));
    DataManager::earnBlueRuby(SaturatingAdd(DataManager::earnBlueRuby(), std::int64_t{debugBlue}));
    DataManager::steel(SaturatingAdd(DataManager::steel(), std::int64_t{debugSteel}));
    DataManager::earnSteel(SaturatingAdd(DataManager::earnSteel(), std::int64_t{debugSteel}));
    DataManager::mysticTicket(SaturatingAdd(DataManager::mysticTicket(), std::int64_t{debugMystic}));
    // Up to six balances have changed by now, so one refresh of everything stands in for a raise
    // per property.
    state::RefreshAllRequested().Raise();
}

// 1e19 is above the largest std::int64_t (about 9.2e18), so this amount needs crystal's
// floating-point arithmetic. A double also drops small additions: with a balance near 1e36, adding
// 1e19 leaves the value unchanged.
void DebugTst::Cystal() {
    DataManager::crystal(DataManager::crystal() + 1e19);
    state::RefreshRequested().Raise(state::PropertyId::crystal);
    DataManager::earnCrystal(DataManager::earnCrystal() + 1e19);
}

void DebugTst::Cosmic() {
    DataManager::cosmic(SaturatingAdd(DataManager::cosmic(), 10'000'000));
    state::RefreshRequested().Raise(state::PropertyId::cosmic);
    DataManager::earnCosmic(SaturatingAdd(DataManager::earnCosmic(), 10'000'000));
}

// restore() calls this too, so a change to the amount also changes what that button grants.
void DebugTst::getRuby() {
    DataManager::ruby(SaturatingAdd(DataManager::ruby(), 50'000'000));
    state::RefreshRequested().Raise(state::PropertyId::ruby);
    DataManager::earnRuby(SaturatingAdd(DataManager::earnRuby(), 50'000'000));
}

void DebugTst::getsteel() {
    DataManager::steel(SaturatingAdd(DataManager::steel(), 5'000));
    state::RefreshRequested().Raise(state::PropertyId::steel);
}

void DebugTst::ticket() {
    DataManager::mysticTicket(SaturatingAdd(DataManager::mysticTicket(), 1'000'000));
    state::RefreshRequested().Raise(state::PropertyId::mysticTicket);
}

// Writes zero whatever the balance was, then raises the same refresh as a grant.
void DebugTst::resetSteel() {
    DataManager::steel(0);
    state::RefreshRequested().Raise(state::PropertyId::steel);
}

// Clears the three entry counts and takes away the three items that getplasma() gives. Balances
// and world boss clear counts are left alone.
void DebugTst::reset() {
    DataManager::defEnterCount(0);
    DataManager::worldBoss1EnterCount(0);
    DataManager::worldBoss2EnterCount(0);
    DataManager::ownPlasmaSuit(false);
    DataManager::ownPlasmaHelmet(false);
    DataManager::ownPlasmaRifle(false);
}

void DebugTst::getplasma() {
    DataManager::ownPlasmaSuit(true);
    DataManager::ownPlasmaHelmet(true);
    DataManager::ownPlasmaRifle(true);
}

// The clear counts are assigned, so a second press leaves them at 1000. The grants and the
// critical damage are added, so they grow with each press: two presses give 100,000,000 ruby and
// 200,000 critical damage, unless a limit is reached.
void DebugTst::restore() {
    DataManager::worldBossClear(1000);
    DataManager::worldBossHardClear(1000);
    DataManager::worldBossVeryHardClear(1000);
    DataManager::worldBoss2Clear(1000);
    DataManager::worldBoss2HardClear(1000);
    getRuby();
    ticket();
    Cosmic();
    Cystal();
    DataManager::criticalDamage(SaturatingAdd(DataManager::criticalDamage(), 100'000));
}

// Deletes nothing by itself. Without the panel the question could not be shown, so the request
// ends with a warning; a missing text object only leaves the wording unset, and the panel still
// opens.
void DebugTst::ResetData() {
    engine::Object* panel = resetConfirmPanel.Get();
    if (!panel) {
        engine::LogWarning("Reset refused: the confirmation panel is missing");
        return;
    }
    if (engine::Text* text = resetConfirmText.Get())
        text->text = DataManager::isEnglish() ? "Delete all progress on this device? This cannot be undone."
                                              : "이 기기의 모든 진행 상황을 삭제할까요? 되돌릴 수 없습니다.";
    panel->SetActive(true);
}

void DebugTst::ConfirmResetData() {
    if (engine::Object* panel = resetConfirmPanel.Get()) panel->SetActive(false);
    // The keys are deleted before the scene is loaded again, so the code that runs during the load
    // finds the emptied store.
    engine::Prefs().DeleteAll();
    // The scene that is active now is loaded again by its index, so the handler works from
    // whichever scene holds the panel.
    engine::World& world = object().world();
    world.LoadScene(world.ActiveSceneIndex());
}

void DebugTst::CancelResetData() {
    if (engine::Object* panel = resetConfirmPanel.Get()) panel->SetActive(false);
}

// The table is built on the first call and shared by all instances. It starts from the Behaviour
// table, and a new handler needs its own Add to be listed here under its name.
const engine::MethodTable& DebugTst::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("input", &DebugTst::input)
                                             .Add("Cystal", &DebugTst::Cystal)
                                             .Add("Cosmic", &DebugTst::Cosmic)
                                             .Add("getRuby", &DebugTst::getRuby)
                                             .Add("getsteel", &DebugTst::getsteel)
                                             .Add("ticket", &DebugTst::ticket)
                                             .Add("resetSteel", &DebugTst::resetSteel)
                                             .Add("reset", &DebugTst::reset)
                                             .Add("getplasma", &DebugTst::getplasma)
                                             .Add("restore", &DebugTst::restore)
                                             .Add("ResetData", &DebugTst::ResetData)
                                             .Add("ConfirmResetData", &DebugTst::ConfirmResetData)
                                             .Add("CancelResetData", &DebugTst::CancelResetData);
    return t;
}

}  // namespace services
