#pragma once

#include <string>

#include "battle/detector.h"
#include "battle/game_manager.h"
#include "battle/in_game_ui_manager.h"
#include "engine/core/runner.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/layers.h"
#include "engine/present/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "modes/defense_base_state.h"
#include "modes/defense_manager.h"
#include "modes/defense_units.h"
#include "scenes/battle_units.h"
#include "tests/battle/battle_scene_fixture.h"

namespace modes::testing {

// The base scene with its battle HUD and a defence controller whose widgets, soldier, base,
// spawn point and five monster kinds are plain objects: enough to enter, run waves and die.
class DefenceScene : public battle::testing::BattleScene {
  protected:
    using DM = state::DataManager;

    // A monster kind or the boss: given HP and attack at stage 1, nothing else around it.
    static engine::TemplateRef EnemyTemplate(const char* name, bool boss, double hp = 100, double atk = 10) {
        return engine::MakeTemplate(name, [=](engine::Object& root) {
            root.SetTag("Monster");
            DefenseEnemyState* unit;
            if (boss)
                unit = root.AddComponent<DefenseBossState>();
            else
                unit = root.AddComponent<DefenseMonsterState>();
            unit->firstHp = hp;
            unit->firstAtk = atk;
        });
    }

    template <class T>
    engine::Handle<T> Widget(const char* name) {
        return engine::Handle<T>(world.CreateObject(name, &root->transform())->AddComponent<T>());
    }
    engine::Handle<engine::Object> Panel(const char* name, bool active) {
        engine::Object* o = world.CreateObject(name, &root->transform());
        o->SetActive(active);
        return engine::Handle<engine::Object>(o);
    }

    // Starts the scene and the controller (its start runs in the next frame).
    DefenseManager& StartBase() {
        StartScene("base");
        scenes::CreateHpCanvas(world);
        scenes::CreateDamageNumberPools(world);
        root = world.CreateObject("DefenceWidgets");
        engine::Object* holder = world.CreateObject("DefenseManager");
        holder->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
        DefenseManager& m = *holder->AddComponent<DefenseManager>();
        m.commonMultiple = 2;
        m.bossMultiple = 3;
        m.maxDefLevel = Widget<engine::Text>("maxDefLevel");
        m.baseHpText = Widget<engine::Text>("baseHpText");
        m.baseHpSlider = Widget<engine::Slider>("baseHpSlider");
        m.enterCount = Widget<engine::Text>("enterCount");
        m.stageText = Widget<engine::Text>("stageText");
        m.gameSpeedText = Widget<engine::Text>("gameSpeedText");
        m.baseUI = Panel("baseUI", true);
        m.defenseUI = Panel("defenseUI", false);
        m.cantEnter = Panel("cantEnter", false);
        m.respawnCount = Widget<engine::Text>("respawnCount");
        m.respawnText = Panel("respawnText", false);
        m.playerRespawnPos = Panel("playerRespawnPos", true);
        m.playerRespawnPos->transform().SetPosition({0, 0, -5});
        m.tenToggle = Widget<engine::Toggle>("tenToggle");
        m.tenToggle->SetIsOnWithoutNotify(false);
        m.boostUpBtn = Widget<engine::Button>("boostUpBtn");
        m.boostDownBtn = Widget<engine::Button>("boostDownBtn");
        m.boostText = Widget<engine::Text>("boostText");
        m.mysticText = Widget<engine::Text>("mysticText");
        m.rubyText = Widget<engine::Text>("rubyText");
        m.titaniumText = Widget<engine::Text>("titaniumText");

        engine::Object* soldier = world.CreateObject("Player");
        soldier->SetTag("Player");
        soldier->SetActive(false);
        m.playerObj = soldier;
        engine::Object* base = world.CreateObject("Base");
        base->SetTag("Player");
        base->SetActive(false);
        base->AddComponent<DefenseBaseState>();
        m.baseObj = base;
        engine::Object* spawn = world.CreateObject("spawnPos");
        spawn->transform().SetPosition({40, 0, 0});
        m.spawnPos = spawn;
        const char* kinds[] = {"Kind0", "Kind1", "Kind2", "Kind3", "Kind4"};
        for (std::size_t i = 0; i < m.monster.size(); ++i) m.monster[i] = EnemyTemplate(kinds[i], false);
        m.bossObj = EnemyTemplate("DefenceBoss", true, 1000, 50);
        for (std::size_t i = 0; i < m.baseTurret.size(); ++i)
            m.baseTurret[i] = Panel(i == 0 ? "Turret1" : "Turret2", false);
        m.baseCannon = Panel("Cannon", false);
        world.Frame(1.0f / 60);
        return m;
    }

    // A soldier strong enough to enter, with the stones for one entry.
    static void EntryStats(std::int64_t stones = 100'000) {
        DM::hp(1e9);
        DM::def(50'000);
        DM::atk(200'000);
        DM::mysticTicket(stones);
    }

    // The device's language for the scenes loaded from now on (each scene start sets the language
    // flag from it).
    static void DeviceLanguage(const char* language) {
        engine::platform::Install(std::unique_ptr<engine::Device>(
            std::make_unique<engine::LocalDevice>(engine::LocalDeviceConfig::ForLanguage(language))));
    }

    // Monsters of a kind that are out of their pool now.
    std::vector<DefenseMonsterState*> Out() const {
        std::vector<DefenseMonsterState*> out;
        for (DefenseMonsterState* m : world.FindAll<DefenseMonsterState>())
            if (!m->IsDead()) out.push_back(m);
        return out;
    }
    void KillAllOut() {
        for (DefenseMonsterState* m : Out()) m->TakeDamage(1'000'000'000, battle::kNormalHit);
    }

    void Run(double seconds) { runner.RunSeconds(seconds); }

    engine::Object* root = nullptr;
    engine::HeadlessRunner runner{world};
};

}  // namespace modes::testing
