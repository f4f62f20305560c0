/*
 * Keeps the scene's speed and mode and turns deaths into records, rewards and HUD updates. Kills
 * arrive through `Quest` and `BossKill`, which change the stored counters first and refresh the
 * mission boards last, so the boards are redrawn after the new values are in. The end of a battle
 * goes through `GameOver`, which branches on the mode the HUD has set.
 */
#include "battle/game_manager.h"

#include "battle/boss_records.h"
#include "battle/in_game_ui_manager.h"
#include "engine/core/world.h"
#include "engine/math/checked.h"
#include "engine/prefs/prefs.h"
#include "modes/defense_manager.h"
#include "services/gpgs_manager.h"
#include "state/data_manager.h"
#include "state/pause_panels.h"

namespace battle {

using state::DataManager;
using state::PropertyId;

engine::SceneInstance<GameManager> GameManager::m_instance;

namespace {

// The property must hold a 32-bit integer, as `std::get` throws on another type.
void AddToCounter(PropertyId id) {
    const auto n = std::get<std::int32_t>(DataManager::Get(id));
    DataManager::Set(id, engine::SaturatingAdd<std::int32_t>(n, 1));
}

// The marker counts by its presence, whatever its value, and is only read here.
void ReportOnce(const BossRecord& r) {
    if (engine::Prefs().HasKey(r.marker)) return;
    if (services::GPGSManager* gpgs = services::GPGSManager::Instance()) (gpgs->*r.report)();
}

// Pays at most once per reward flag, and a record without a flag pays nothing. Stones are paid in
// each first clear, plus rubies or blue rubies but not both: a record with 10 stones, 5 rubies and
// 3 blue rubies would pay 10 stones and 5 rubies.
void PayFirstClear(const BossRecord& r) {
    if (!r.rewardFlag || std::get<bool>(DataManager::Get(*r.rewardFlag))) return;
    InGameUIManager* hud = InGameUIManager::instance();
    DataManager::mysticTicket(engine::SaturatingAdd(DataManager::mysticTicket(), r.stones));
    if (r.rubies > 0) {
        DataManager::ruby(engine::SaturatingAdd(DataManager::ruby(), r.rubies));
        DataManager::earnRuby(engine::SaturatingAdd(DataManager::earnRuby(), r.rubies));
        if (hud) hud->UpdateRuby(DataManager::ruby());
    } else if (r.blueRubies > 0) {
        DataManager::blueRuby(engine::SaturatingAdd(DataManager::blueRuby(), r.blueRubies));
        DataManager::earnBlueRuby(engine::SaturatingAdd(DataManager::earnBlueRuby(), r.blueRubies));
        if (hud) hud->UpdateBlueRuby(DataManager::blueRuby());
    }
    if (hud) hud->UpdateStone(DataManager::mysticTicket());
    // Set after the payment; from here on the test at the top turns further kills away.
    DataManager::Set(*r.rewardFlag, true);
}

}  // namespace

void GameManager::OnCreate() {
    m_instance.Set(this);
    // Only the scene's one manager answers, the one instance() gives.
    answerResumeSpeed_ = state::ResumeSpeedAsked().Subscribe([this](std::int32_t& speed) {
        if (instance() == this) speed = gameSpeed;
    });
    // Set together with the time scale, because this is the value a pause restores.
    gameSpeed = 1;
    object().world().SetTimeScale(1);
    source = engine::Handle<engine::AudioSource>(GetComponent<engine::AudioSource>());
}

void GameManager::GameOver() {
    // The defence mode returns before the panel and the drone loop, so its support units stay
    // active.
    if (gameMode == 1) {
        if (modes::DefenseManager* defense = modes::DefenseManager::instance()) defense->RespawnWait();
        return;
    }
    if (InGameUIManager* hud = InGameUIManager::instance()) hud->SetActiveGameoverUI(true);
    // The game is not paused: monsters keep moving, only the support units leave.
    for (engine::Object* drone : object().world().FindAllWithTag("Drone")) drone->SetActive(false);
}

// An index without a field counter changes no record but still refreshes the board.
void GameManager::Quest(std::int32_t index) {
    if (auto counter = FieldCounter(index)) AddToCounter(*counter);
    if (InGameUIManager* hud = InGameUIManager::instance()) hud->UpdateMissionBoard(index);
}

// For stage 2 the first kill raises the counter and sets `count` to 1; the second raises it again,
// sets the clear flag, and reports and pays. Other recorded bosses do all of that on the first
// kill. An index without a record only refreshes the board.
void GameManager::BossKill(std::int32_t bossIndex) {
    if (const BossRecord* r = FindBossRecord(bossIndex)) {
        if (bossIndex == 2 && count == 0) {
            // Stage 2 is cleared by the second boss kill of one visit.
            AddToCounter(r->counter);
            count = 1;
        } else {
            DataManager::Set(r->clearFlag, true);
            AddToCounter(r->counter);
            ReportOnce(*r);
            PayFirstClear(*r);
        }
    }
    if (InGameUIManager* hud = InGameUIManager::instance()) hud->UpdateMissionBossBoard(bossIndex);
}

void GameManager::ButtonClickSound() {
    if (auto* s = source.Get())
        if (clip) s->PlayOneShot(clip);
}

const engine::MethodTable& GameManager::Methods() const {
    static const engine::MethodTable t =
        engine::MethodTable(&Behaviour::Methods()).Add("ButtonClickSound", &GameManager::ButtonClickSound);
    return t;
}

}  // namespace battle
