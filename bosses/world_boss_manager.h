#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/scene_instance.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/present/audio_clip.h"
#include "engine/present/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace bosses {

// A world-boss arena: shows the boss object of the stored difficulty, waits for the soldier to
// walk into its start zone (the arena's own sphere trigger), counts down 3, 2, 1, starts the
// music and arms the boss. The Command Ship's and the Battle Roid's arenas are this one design;
// they differ in their boss fields and in what arming switches on.
class WorldBossArena : public engine::Behaviour {
  public:
    static constexpr int kCountdown = 3;  // seconds, one number each

    engine::Handle<engine::AudioSource> audioPlayer;  // the arena's own, looked up when created
    engine::AudioClipRef audioClip;
    engine::Handle<engine::Text> startText;
    engine::Handle<engine::Object> bossHpBar;
    engine::Handle<engine::SphereCollider> sphere;  // the start zone, looked up when created
    engine::Handle<engine::Button> restartBtn1, restartBtn2;

    // Stops the arena music; the boss's death calls it.
    void StopBGM();
    // The countdown and the boss's arming have run.
    bool Armed() const { return armed_; }

    void OnTriggerEnter(engine::Collider& other) override;
    const engine::MethodTable& Methods() const override;

  protected:
    void OnCreate() override;

    // The stored difficulty of this arena's boss: 0 Normal, 1 Hard, 2 Very Hard.
    virtual int Difficulty() const = 0;
    // The boss object of a difficulty 0 to 2.
    virtual engine::Object* Boss(int difficulty) const = 0;
    // Switches on the colliders of a difficulty 0 to 2.
    virtual void Arm(int difficulty) = 0;
    virtual void Publish() = 0;

  private:
    engine::Routine StartCountdown();

    bool armed_ = false;
};

// The Command Ship's arena in the scene "boss".
class WorldBossManager : public WorldBossArena {
  public:
    static WorldBossManager* instance() { return m_instance.Get(); }

    engine::Handle<engine::Object> commandShip, hardCommandShip, veryHardCommandShip;
    // Objects whose capsule collider is switched on with the ship's own.
    engine::Handle<engine::Object> commandShipCollider, hardCommandShipCollider, veryHardCommandShipCollider;

  protected:
    int Difficulty() const override;
    engine::Object* Boss(int difficulty) const override;
    void Arm(int difficulty) override;
    void Publish() override { m_instance.Set(this); }

  private:
    static engine::SceneInstance<WorldBossManager> m_instance;
};

// The Battle Roid's arena in the scene "boss2".
class WorldBossManager2 : public WorldBossArena {
  public:
    static WorldBossManager2* instance() { return m_instance.Get(); }

    engine::Handle<engine::Object> mech, hardMech, veryHardMech;
    engine::Handle<engine::CapsuleCollider> visionCollider, hardVisionCollider, veryHardVisionCollider;

  protected:
    int Difficulty() const override;
    engine::Object* Boss(int difficulty) const override;
    void Arm(int difficulty) override;
    void Publish() override { m_instance.Set(this); }

  private:
    static engine::SceneInstance<WorldBossManager2> m_instance;
};

}  // namespace bosses
