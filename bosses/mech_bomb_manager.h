#pragma once

#include "battle/object_pool.h"
#include "engine/core/component.h"
#include "engine/core/scene_instance.h"
#include "engine/core/template.h"

namespace bosses {

// The Battle Roid arena's projectile and effect pools, made once when the arena starts and never
// grown. Every take but the drop bomb's activates the object it hands out; an empty pool gives
// nothing and the taker goes on without that object.
class MechBombManager : public engine::Behaviour {
  public:
    static constexpr int kBombPoolSize = 3;      // hit effects, red bombs, cluster bombs
    static constexpr int kMissilePoolSize = 12;  // missiles, target markers, missile hit effects
    static constexpr int kDropBombPoolSize = 10;  // Very Hard only

    static MechBombManager* instance() { return m_instance.Get(); }

    engine::TemplateRef bombParticle, redBomb, clusterBomb, guideMissile, bombIndicator, missileParticle;
    battle::ObjectPool bombParticle_queue, redBomb_queue, clusterBomb_queue, guideMissile_queue,
        bombIndicator_queue, missileParticle_queue, dropBombQueue;
    engine::TemplateRef dropBomb;

    engine::Object* GetBombParticle();
    engine::Object* GetRedBomb();
    engine::Object* GetClusterBomb();
    engine::Object* GetGuideMissile();
    engine::Object* GetMissileIndicator();
    engine::Object* GetMissileParticle();
    // Handed out inactive: the drop-bomb routine places it, then activates it.
    engine::Object* GetDropBomb();

    void InsertParticle(engine::Object* bombParticle);
    void InsertRedBomb(engine::Object* redBomb);
    void InsertClusterBomb(engine::Object* cluster);
    void InsertGuideMissile(engine::Object* missile);
    void InsertIndicator(engine::Object* indicator);
    void InsertMissileParticle(engine::Object* missileParticle);
    void InsertDropBomb(engine::Object* dropBomb);

    // The boss's death destroys what is still out: from then on a pool's destroyed objects are
    // counted as cleared, not lost.
    void ClearedByDeath();

  protected:
    void OnCreate() override;

  private:
    static engine::SceneInstance<MechBombManager> m_instance;
};

// A pooled hit effect that goes back to its pool 2 s after each showing. A return still pending
// when the effect is switched off is dropped, so no effect can be queued twice.
class TimedEffectReturn : public engine::Behaviour {
  public:
    static constexpr float kLife = 2;

    void EnqueueParticle();
    const engine::MethodTable& Methods() const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void ReturnTo(MechBombManager& pools) = 0;
};

// On the basic hit's effect.
class MechBombParticle final : public TimedEffectReturn {
  protected:
    void ReturnTo(MechBombManager& pools) override { pools.InsertParticle(&object()); }
};

// On the missile's hit effect.
class MissileParticleEnqueue final : public TimedEffectReturn {
  protected:
    void ReturnTo(MechBombManager& pools) override { pools.InsertMissileParticle(&object()); }
};

}  // namespace bosses
