/*
 * Takes the mode from the entry panel to an endless battle. OnStart publishes the controller,
 * fills the panel and builds the pools; StartDefense checks the entry conditions, and
 * SetDefenseStart charges the fee, swaps the views and starts the first batch. After that, deaths
 * drive the waves: a DieCount write that completes a batch advances the counters and starts the
 * next SpawnMonster. The stage number picks the pool both when a monster is taken and when it is
 * returned. Separately, OnEnable starts a chain of routines that clears the entry count on a later
 * server date.
 */
#include "modes/defense_manager.h"

#include <algorithm>

#include "battle/combat_rules.h"
#include "battle/game_manager.h"
#include "battle/in_game_ui_manager.h"
#include "battle/number_texts.h"
#include "battle/stone_fee.h"
#include "engine/core/world.h"
#include "engine/math/checked.h"
#include "engine/random.h"
#include "engine/text/number_text.h"
#include "modes/stored_levels.h"
#include "services/reachability_probe.h"
#include "state/data_manager.h"
#include "state/time_manager.h"

namespace modes {

using state::DataManager;

engine::Handle<DefenseManager> DefenseManager::m_instance;

namespace {

constexpr std::int32_t kFeeBase = 2000;
// The 30 monsters are kBatch × kBatchesPerStage, 10 × 3, so a change to either has to be carried
// over here by hand.
constexpr std::int32_t kRubiesPerStageAndMultiple = 450;  // 30 monsters × 15 rubies
constexpr std::int32_t kBossSteelBase = 30;
constexpr std::int32_t kMaxEntriesBeforeToday = 7;  // eight entries a day
constexpr std::int32_t kMaxGameSpeed = 3;

bool English() {
    return DataManager::isEnglish();
}

// Like Show and Draw below, does nothing when the handle is empty, so callers pass scene
// references without testing them first.
void Write(const engine::Handle<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get()) t->text = std::move(value);
}
void Show(const engine::Handle<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.Get()) o->SetActive(shown);
}
void Draw(const engine::Handle<engine::MeshRenderer>& renderer) {
    if (engine::MeshRenderer* r = renderer.Get()) r->SetEnabled(true);
}
// The first `count` models of a list; a count beyond the list draws the whole list.
void DrawFirst(const std::vector<engine::Handle<engine::MeshRenderer>>& models, std::int32_t count) {
    // A negative count has to become 0 before the cast: as an unsigned size, -1 would be huge and
    // draw the whole list.
    const std::size_t n =
        std::min<std::size_t>(models.size(), count < 0 ? 0 : static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < n; ++i) Draw(models[i]);
}

void MoveTo(engine::Object& unit, const engine::Handle<engine::Object>& point) {
    if (const engine::Object* p = point.Get()) unit.transform().SetPosition(p->transform().Position());
}

}  // namespace

const engine::MethodTable& DefenseManager::Methods() const {
    // Built once, on the first call, on top of Behaviour's own table.
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("StartDefense", &DefenseManager::StartDefense)
                                             .Add("upBoost", &DefenseManager::upBoost)
                                             .Add("downBoost", &DefenseManager::downBoost)
                                             .Add("GameSpeedUp", &DefenseManager::GameSpeedUp)
                                             .Add("GameSpeedDown", &DefenseManager::GameSpeedDown)
                                             .Add("StopBGM", &DefenseManager::StopBGM)
                                             .Add("RespawnWait", &DefenseManager::RespawnWait)
                                             .Add("SetTurret", &DefenseManager::SetTurret);
    return t;
}

std::int32_t DefenseManager::FeePerMultiple() {
    return battle::StoneFee(kFeeBase);
}

std::int64_t DefenseManager::Fee() {
    // Widened before the multiplication, so the product is formed in 64 bits.
    return static_cast<std::int64_t>(FeePerMultiple()) * DefMultiple();
}

int DefenseManager::KindOfStage(std::int32_t s) {
    // The second modulo keeps the result in 0 to 4 even for a negative stage, since C++ remainders
    // take the sign of the dividend: 7 gives 2, 5 gives 0, and -1 gives -1 + 5 = 4. Callers cast
    // it straight to an unsigned index.
    return ((s % kKinds) + kKinds) % kKinds;
}

void DefenseManager::OnEnable() {
    StartRoutine(CheckNetWork());
}

void DefenseManager::OnStart() {
    ActiveStructure();
    audioPlayer = GetComponent<engine::AudioSource>();
    if (DefenseManager* held = m_instance.Get(); held && held != this) {
        // One controller per scene: a second one's pools and listeners would double the waves.
        object().world().Destroy(&object());
        return;
    }
    m_instance = engine::Handle<DefenseManager>(this);
    StageCount(1);
    if (engine::Toggle* toggle = tenToggle.Get())
        toggle->onValueChanged.AddListener(*this, [this](bool on) { tenTime = on; });
    UpdateDefenseInfo();
    SetTurret();
    if (engine::Button* up = boostUpBtn.Get()) up->onClick.AddListener(*this, [this] { upBoost(); });
    if (engine::Button* down = boostDownBtn.Get()) down->onClick.AddListener(*this, [this] { downBoost(); });
    Write(maxDefLevel, engine::IntegerText(DataManager::maxDefenseLevel()));
    WriteEnterCount();
    // SpawnMonster draws from these pools, so they have to be filled before the first batch; until
    // then monsterList is empty and every placement is skipped.
    FillPools();
}

void DefenseManager::FillPools() {
    engine::World& world = object().world();
    engine::Transform* parent = spawnPos ? &spawnPos->transform() : &transform();
    monsterList.clear();
    for (const engine::TemplateRef& kind : monster) {
        battle::ObjectPool pool;
        // A kind without a template still gets its empty pool, because the position in monsterList
        // is the kind number and a skipped entry would shift the kinds after it.
        if (kind) pool.Fill(kPoolSize, [&] { return world.Instantiate(kind, parent); });
        monsterList.push_back(std::move(pool));
    }
    if (bossObj) bossQueue.Fill(kPoolSize, [&] { return world.Instantiate(bossObj, parent); });
}

bool DefenseManager::EntryAllowed() {
    // Written as a negated >= so that a NaN is refused too; a plain < would let it through.
    if (!(DataManager::hp() >= 1'000'000'000.0)) return false;
    if (DataManager::def() < 50'000 || DataManager::atk() < 200'000) return false;
    if (DefEnterCount() > kMaxEntriesBeforeToday) return false;
    // Strictly more than the fee is needed: with a fee of 4000, 4000 stones are refused and 4001
    // are enough.
    return DataManager::mysticTicket() > Fee();
}

void DefenseManager::StartDefense() {
    if (EntryAllowed())
        SetDefenseStart();
    else
        Show(cantEnter, true);
    // Runs whether or not the entry was allowed.
    if (battle::InGameUIManager* hud = battle::InGameUIManager::instance()) hud->InitializeResource();
}

// Charges and counts the entry without checking anything itself, so EntryAllowed has to have
// passed just before.
void DefenseManager::SetDefenseStart() {
    DataManager::mysticTicket(engine::SaturatingSub(DataManager::mysticTicket(), Fee()));
    Show(baseUI, false);
    Show(defenseUI, true);
    Show(playerObj, true);
    Show(baseObj, true);
    if (engine::AudioSource* music = audioPlayer.Get()) {
        music->SetClip(audioClip);
        music->Play();
        if (audioClip) music->PlayOneShot(audioClip);
    }
    DataManager::defEnterCount(engine::SaturatingAdd(DefEnterCount(), 1));
    // Comes after the fee is taken, so the display shows the reduced balance.
    if (battle::InGameUIManager* hud = battle::InGameUIManager::instance())
        hud->UpdateStone(DataManager::mysticTicket());
    StartRoutine(SpawnMonster());
}

void DefenseManager::UpdateDefenseInfo() {
    const std::int32_t m = DefMultiple();
    Write(mysticText, engine::IntegerText(static_cast<std::int64_t>(FeePerMultiple()) * m));
    Write(boostText, engine::IntegerText(m));
    // The bonus is shown as an unsolved sum: a multiple of 4 reads "30+4", not 34.
    Write(titaniumText, std::string(English() ? "Each Boss " : "보스당 ") +
                            engine::IntegerText(kBossSteelBase) + "+" + engine::IntegerText(m));
    // A negative stored record counts as 0. With a multiple of 2 and a record of stage 3, the ruby
    // line shows 2 × 450 × 3 = 2700.
    const std::int32_t best = std::max(DataManager::maxDefenseLevel(), 0);
    Write(rubyText,
          "x" + engine::IntegerText(static_cast<std::int64_t>(m) * kRubiesPerStageAndMultiple * best));
}

void DefenseManager::upBoost() {
    const int runs = tenTime ? 10 : 1;
    // Each step checks the limit itself, so ten steps from three below the maximum raise the
    // multiple three times and the other seven do nothing.
    for (int i = 0; i < runs; ++i) MultipleUp();
}

void DefenseManager::downBoost() {
    const int runs = tenTime ? 10 : 1;
    for (int i = 0; i < runs; ++i) MultipleDown();
}

void DefenseManager::MultipleUp() {
    const std::int32_t m = DefMultiple();
    if (m == kMaxDefMultiple) return;
    DataManager::defMultiple(m + 1);
    UpdateDefenseInfo();
}

void DefenseManager::MultipleDown() {
    const std::int32_t m = DefMultiple();
    if (m == kMinDefMultiple) return;
    DataManager::defMultiple(m - 1);
    UpdateDefenseInfo();
}

// Sets the world's time scale as well as the label, so the two stay in step.
void DefenseManager::SetGameSpeedText(std::int32_t speed) {
    object().world().SetTimeScale(static_cast<float>(speed));
    Write(gameSpeedText, engine::IntegerText(speed));
}

void DefenseManager::GameSpeedUp() {
    battle::GameManager* gm = battle::GameManager::instance();
    if (!gm) return;
    // A step is taken only from 2 or below, which makes 3 the top speed. At the top the time scale
    // and label are still written again.
    if (gm->gameSpeed <= kMaxGameSpeed - 1) gm->gameSpeed += 1;
    SetGameSpeedText(gm->gameSpeed);
}

void DefenseManager::GameSpeedDown() {
    battle::GameManager* gm = battle::GameManager::instance();
    if (!gm) return;
    if (gm->gameSpeed >= 2) gm->gameSpeed -= 1;
    SetGameSpeedText(gm->gameSpeed);
}

void DefenseManager::StopBGM() {
    if (engine::AudioSource* music = audioPlayer.Get()) music->Stop();
}

engine::Routine DefenseManager::SpawnMonster() {
    // Kind and origin are read once, before the first wait, so the whole batch comes from one pool
    // even if the stage changes while it is being placed.
    const std::size_t kind = static_cast<std::size_t>(KindOfStage(stage));
    const engine::Vector3 origin = spawnPos ? spawnPos->transform().Position() : transform().Position();
    for (int placed = 0; placed < kBatch; ++placed) {
        const auto x = static_cast<float>(engine::Rng().Range(-10, 0));
        const auto z = static_cast<float>(engine::Rng().Range(-20, 20));
        if (kind < monsterList.size())
            if (engine::Object* unit = monsterList[kind].Take()) {
                unit->SetActive(true);
                unit->transform().SetPosition(origin + engine::Vector3{x, 0, z});
            }
        // Spreads the ten placements over about a second instead of putting them all in one frame.
        co_await engine::WaitSeconds{0.1f};
    }
}

// Below ten it only stores the value. Traced from stage 4 with two batches done: a write of 10
// resets dieCount, spawnNum reaches 3 and returns to 0, the stage becomes 5, the record rises if
// it was lower, and a boss is taken because 5 % 5 is 0.
void DefenseManager::DieCount(std::int32_t value) {
    dieCount = value;
    if (value < kBatch) return;
    dieCount = 0;
    spawnNum += 1;
    if (spawnNum >= kBatchesPerStage) {
        spawnNum = 0;
        StageCount(engine::SaturatingAdd(stage, 1));
        if (stage > DataManager::maxDefenseLevel()) DataManager::maxDefenseLevel(stage);
        if (stage % kBossEvery == 0)
            if (engine::Object* boss = bossQueue.Take()) {
                boss->SetActive(true);
                if (const engine::Object* at = spawnPos.Get())
                    boss->transform().SetPosition(at->transform().Position());
            }
    }
    // Has to follow the stage change, because SpawnMonster picks its pool from the stage as it
    // starts.
    StartRoutine(SpawnMonster());
}

void DefenseManager::StageCount(std::int32_t value) {
    stage = value;
    Write(stageText, engine::IntegerText(value));
}

// The pool is chosen by the current stage, not by the unit, so a monster has to be returned before
// DieCount moves the stage on; otherwise it lands in the next kind's pool.
void DefenseManager::EnqueueMonster(engine::Object* unit) {
    const std::size_t kind = static_cast<std::size_t>(KindOfStage(stage));
    if (unit && kind < monsterList.size()) monsterList[kind].Insert(unit);
}

void DefenseManager::EnqueueBossMonster(engine::Object* unit) {
    if (unit) bossQueue.Insert(unit);
}

void DefenseManager::RespawnWait() {
    Show(playerObj, false);
    for (engine::Object* unit : object().world().FindAllWithTag("Drone")) {
        // Skips units that are already inactive, so one that is parked is not queued twice and one
        // that was off before is not woken by the respawn.
        if (!unit->ActiveInHierarchy()) continue;
        respawnQueue.emplace_back(unit);
        unit->SetActive(false);
    }
    StartRoutine(RespawnCount());
}

engine::Routine DefenseManager::RespawnCount() {
    Show(respawnText, true);
    for (int i = kRespawnSeconds; i >= 1; --i) {
        Write(respawnCount, engine::IntegerText(i));
        co_await engine::WaitSeconds{1};
    }
    Show(respawnText, false);
    if (battle::InGameUIManager* hud = battle::InGameUIManager::instance()) hud->EnableSkill();
    if (engine::Object* soldier = playerObj.Get()) {
        soldier->SetActive(true);
        MoveTo(*soldier, playerRespawnPos);
    }
    // The count is fixed before the loop, so a unit queued while others are being woken stays
    // parked for the next respawn.
    for (std::size_t n = respawnQueue.size(); n > 0 && !respawnQueue.empty(); --n) {
        const ObjectRef parked = respawnQueue.front();
        respawnQueue.pop_front();
        if (engine::Object* unit = parked.Get()) {
            unit->SetActive(true);
            MoveTo(*unit, playerRespawnPos);
        }
    }
}

// Only switches models on: a level other than 1 or 2 shows no turret and hides none already shown.
void DefenseManager::SetTurret() {
    const std::int32_t level = DataManager::baseTurret();
    if (level == 1) Show(baseTurret[0], true);
    if (level == 2) {
        Show(baseTurret[0], true);
        Show(baseTurret[1], true);
    }
    if (DataManager::baseCannon()) Show(baseCannon, true);
}

void DefenseManager::ActiveStructure() {
    if (DataManager::ownBlueRubyTower()) Show(blueRubyTowerObj, true);
    if (DataManager::ownCosmicStation()) Show(cosmicStationObj, true);
    if (DataManager::ownMysticLab()) Draw(mysticLabObj);
    if (DataManager::weaponLab() >= 1) Draw(weaponLabObj);
    DrawFirst(cosmicStoreObj, DataManager::cosmicStore());
    DrawFirst(mysticStoreObj, DataManager::mysticStore());
}

void DefenseManager::UpdateBaseHpText(std::int32_t hp) {
    // The bar and the text both use the raised value, so neither goes below 0. A MaxHP of 0 gives
    // an empty bar instead of a division by zero.
    if (hp < 0) hp = 0;
    if (engine::Slider* bar = baseHpSlider.Get())
        bar->SetValue(MaxHP > 0 ? static_cast<float>(hp) / static_cast<float>(MaxHP) : 0.0f);
    Write(baseHpText, GetThousandCommaText(hp));
}

std::string DefenseManager::GetThousandCommaText(double data) {
    return battle::GetThousandCommaText(data);
}

void DefenseManager::WriteEnterCount() {
    Write(enterCount, std::string(English() ? "Daily admission " : "일일 입장 횟수 ") +
                          engine::IntegerText(DefEnterCount()) + "/8");
}

engine::Routine DefenseManager::CheckNetWork() {
    // Only the first callback leads on to the date check; the second does nothing, which leaves
    // the entry count as it was.
    return services::AfterProbe(
        _url, [this] { StartRoutine(CheckTime()); }, [] {});
}

engine::Routine DefenseManager::CheckTime() {
    if (state::TimeManager* time = state::TimeManager::sharedInstance())
        co_await StartRoutine(time->getTime());
    updateTime();
}

void DefenseManager::updateTime() {
    const state::TimeManager* time = state::TimeManager::sharedInstance();
    if (!time || !time->HasServerDate()) return;
    const std::int32_t today = time->getCurrentDateNow();
    // With no date stored yet, today becomes the reference, and the next test then returns because
    // the two are equal; the first run therefore keeps the entry count.
    if (DataManager::baseResetDate() == 0) DataManager::baseResetDate(today);
    // Only a later date clears the count, so a repeat on the same day or a date that has gone back
    // changes nothing.
    if (today <= DataManager::baseResetDate()) return;
    DataManager::defEnterCount(0);
    DataManager::baseResetDate(today);
    WriteEnterCount();
}

}  // namespace modes
