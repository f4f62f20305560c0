#pragma once

#include "battle/object_pool.h"
#include "engine/core/scene_instance.h"
#include "engine/core/template.h"

namespace battle {

// The effect pools of a battle: bomb-bullet explosions and satellite strikes, filled when the
// scene is created and reused for its whole life.
class ParticleManager : public engine::Behaviour {
  public:
    static constexpr int kBombBulletCount = 6;
    static constexpr int kLaserBombCount = 2;

    static ParticleManager* instance() { return m_instance.Get(); }

    engine::TemplateRef bombBulletParticle;  // carries a BombBulletEnqueue
    engine::TemplateRef laserBombParticle;   // carries a PlayerLaser
    ObjectPool bombBullet_Queue;
    ObjectPool laserBomb_Queue;

    // Both activate the object they hand over; null when the pool is empty.
    engine::Object* GetBombBulletParticle();
    void InsertBombBullet(engine::Object* bombParticle);
    engine::Object* GetLaserBombParticle();
    void InsertLaserBomb(engine::Object* laserParticle);

  protected:
    void OnCreate() override;

  private:
    static engine::SceneInstance<ParticleManager> m_instance;
};

// On each bomb-bullet explosion: returns it to the effect pool 2 s after each activation.
class BombBulletEnqueue : public engine::Behaviour {
  public:
    void EnqueueParticle();
    const engine::MethodTable& Methods() const override;

  protected:
    void OnEnable() override;
};

}  // namespace battle
