#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "battle/object_pool.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/present/audio_clip.h"
#include "engine/present/audio_source.h"
#include "engine/present/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace modes {

// The base defence mode: the base view with the owned buildings and the entry panel, then the
// battle of endless pooled waves against the soldier and the base, the soldier's respawn, the
// game speed and the daily entry reset.
class DefenseManager : public engine::Behaviour {
  public:
    using TextRef = engine::Handle<engine::Text>;
    using ObjectRef = engine::Handle<engine::Object>;
    using RendererRef = engine::Handle<engine::MeshRenderer>;

    static constexpr int kKinds = 5;
    static constexpr int kPoolSize = 10;  // monsters of each kind, and bosses
    static constexpr int kBatch = 10;     // monsters of one batch
    static constexpr int kBatchesPerStage = 3;
    static constexpr int kBossEvery = 5;  // stages
    static constexpr int kRespawnSeconds = 15;

    // Building models, hidden until owned.
    ObjectRef blueRubyTowerObj, cosmicStationObj;
    RendererRef mysticLabObj, weaponLabObj;
    std::vector<RendererRef> cosmicStoreObj, mysticStoreObj;

    std::int32_t stage = 1;
    std::int32_t dieCount = 0;                   // deaths of the current batch
    std::int32_t spawnNum = 0;                   // batches done in the current stage
    float bossMultiple = 1, commonMultiple = 1;  // growth per stage
    std::string _url;                            // the reachability probe
    TextRef maxDefLevel;
    std::int32_t MaxHP = 0;  // the base's, written by the base
    TextRef baseHpText;
    engine::Handle<engine::Slider> baseHpSlider;
    TextRef enterCount;
    TextRef stageText, gameSpeedText;
    ObjectRef baseUI, defenseUI;
    ObjectRef cantEnter;
    TextRef respawnCount;
    ObjectRef respawnText;
    ObjectRef playerRespawnPos;
    // Support units parked while the soldier is down. Weak: one may end while parked (the laser
    // turret removes itself on its own timer); it is skipped and the rest come back.
    std::deque<ObjectRef> respawnQueue;
    engine::Handle<engine::AudioSource> audioPlayer;
    engine::AudioClipRef audioClip;
    bool tenTime = false;
    engine::Handle<engine::Toggle> tenToggle;
    engine::Handle<engine::Button> boostUpBtn, boostDownBtn;
    TextRef boostText, mysticText, rubyText, titaniumText;
    ObjectRef playerObj, baseObj;
    std::array<engine::TemplateRef, kKinds> monster;
    engine::TemplateRef bossObj;
    ObjectRef spawnPos;
    std::array<ObjectRef, 2> baseTurret;
    ObjectRef baseCannon;
    std::vector<battle::ObjectPool> monsterList;  // index = kind
    battle::ObjectPool bossQueue;

    // The published controller; empty outside the base scene.
    static DefenseManager* instance() { return m_instance.Get(); }

    // The entry fee of one multiple, and of the chosen multiple.
    static std::int32_t FeePerMultiple();
    static std::int64_t Fee();
    // Whether the soldier's statistics, the day's entries and the stones allow an entry now.
    static bool EntryAllowed();

    void StartDefense();
    void SetDefenseStart();
    void UpdateDefenseInfo();
    void upBoost();
    void downBoost();
    void MultipleUp();
    void MultipleDown();
    void GameSpeedUp();
    void GameSpeedDown();
    void StopBGM();

    // Monster deaths of the batch: every write runs the wave logic.
    std::int32_t DieCount() const { return dieCount; }
    void DieCount(std::int32_t value);
    std::int32_t StageCount() const { return stage; }
    void StageCount(std::int32_t value);

    void EnqueueMonster(engine::Object* unit);
    void EnqueueBossMonster(engine::Object* unit);

    // Parks the soldier and its support units and starts the countdown.
    void RespawnWait();
    void SetTurret();
    void ActiveStructure();
    void UpdateBaseHpText(std::int32_t hp);
    static std::string GetThousandCommaText(double data);
    void updateTime();

    // The pool the current stage's batches come from.
    static int KindOfStage(std::int32_t stage);

    const engine::MethodTable& Methods() const override;

  protected:
    void OnEnable() override;
    // Claims the instance before its first frame; a second controller removes its own object and
    // stops there.
    void OnStart() override;

  private:
    engine::Routine SpawnMonster();
    engine::Routine RespawnCount();
    engine::Routine CheckNetWork();
    engine::Routine CheckTime();
    void WriteEnterCount();
    void FillPools();
    void SetGameSpeedText(std::int32_t speed);

    static engine::Handle<DefenseManager> m_instance;
};

}  // namespace modes
