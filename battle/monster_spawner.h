#pragma once

#include <cstdint>

#include "battle/object_pool.h"
#include "engine/core/scene_instance.h"
#include "engine/core/template.h"
#include "engine/math/vector3.h"

namespace battle {

// Releases pooled monsters without end: a fixed pool made from one template when the scene
// starts, and a routine that places the oldest idle monster at a random point of a rectangle
// around the spawner every `spawnSpeed` seconds.
class SpawnerPool : public engine::Behaviour {
  public:
    float xPos = 0;
    float zPos = 0;
    engine::Vector3 RandomVector;
    engine::TemplateRef monster;
    ObjectPool m_queue;
    float spawnSpeed = 1;
    std::int32_t MaxSpawn = 0;
    std::int32_t x = 5;
    std::int32_t z = 5;

    // Queues a monster at the back, inactive.
    void InsertQueue(engine::Object* monsterObject) { m_queue.Insert(monsterObject); }
    // The oldest idle monster, activated; null when every monster is out.
    engine::Object* GetQueue();

  protected:
    void OnStart() override;
    virtual void Publish() = 0;

  private:
    engine::Routine MonsterSpawn();
};

// Two identical spawners with their own static instances: a monster's `spawn2` flag names the
// one it returns to.
class MonsterSpawner final : public SpawnerPool {
  public:
    static MonsterSpawner* instance() { return m_instance.Get(); }

  protected:
    void Publish() override { m_instance.Set(this); }

  private:
    static engine::SceneInstance<MonsterSpawner> m_instance;
};

class MonsterSpawner2 final : public SpawnerPool {
  public:
    static MonsterSpawner2* instance() { return m_instance.Get(); }

  protected:
    void Publish() override { m_instance.Set(this); }

  private:
    static engine::SceneInstance<MonsterSpawner2> m_instance;
};

}  // namespace battle
