#pragma once

#include <cstdint>

#include "battle/object_pool.h"
#include "engine/core/scene_instance.h"
#include "engine/core/template.h"
#include "engine/math/vector3.h"
#include "engine/present/audio_clip.h"
#include "engine/present/audio_source.h"
#include "engine/present/particle_effect.h"
#include "engine/present/renderer.h"

namespace battle {

// The bomber's bomb pool: 3 bombs (6 in the training room), made when the scene is created and
// never grown. Taking leaves the bomb inactive: the bomber places it and sets its point first.
class BombSpawner : public engine::Behaviour {
  public:
    static constexpr int kMaxSpawn = 3;
    static constexpr int kTrainingMaxSpawn = 6;

    static BombSpawner* instance() { return m_instance.Get(); }

    engine::TemplateRef bomb;
    ObjectPool m_queue;
    std::int32_t MaxSpawn = 0;

    // The oldest waiting bomb, still inactive; null when none waits.
    engine::Object* GetQueue();
    void InsertQueue(engine::Object* p_object);

  protected:
    void OnCreate() override;

  private:
    static engine::SceneInstance<BombSpawner> m_instance;
};

// One pooled bomb: flies straight to its target point and blasts every monster around it.
// Its damage and radius are taken at its first activation in the scene and kept after that.
class Bomb : public engine::Behaviour {
  public:
    engine::Vector3 targetPosition;
    float bombSpeed = 0;  // units per second
    engine::Handle<engine::MeshRenderer> bombMesh;
    std::uint32_t layermask = 0;
    std::int64_t dmg = 0;
    engine::Handle<engine::ParticleEffect> expParticle;
    engine::AudioClipRef ExplosionClip;
    engine::Handle<engine::AudioSource> AudioPlayer;
    engine::Handle<engine::ParticleEffect> BombParticle;
    float ExplosionRange = 0;
    bool isExplosion = false;

    void Explosion();
    void EnqueueBomb();

    const engine::MethodTable& Methods() const override;

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
};

}  // namespace battle
