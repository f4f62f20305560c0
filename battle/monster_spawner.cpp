/*
 * Fills a pool of monsters at the start and then lets them out one at a time on a routine that
 * runs without end. Monsters come back through InsertQueue, so the pool's size caps how many are
 * out at once.
 */
#include "battle/monster_spawner.h"

#include "battle/monster_state.h"
#include "engine/core/world.h"
#include "engine/random.h"

namespace battle {

engine::SceneInstance<MonsterSpawner> MonsterSpawner::m_instance;
engine::SceneInstance<MonsterSpawner2> MonsterSpawner2::m_instance;

void SpawnerPool::OnStart() {
    // Published before the pool is filled, so instance() already answers while the monsters are
    // made.
    Publish();
    auto& world = object().world();
    // Monsters that are not recycled destroy themselves when they die instead of coming back.
    bool notRecycled = false;
    m_queue.Fill(MaxSpawn, [&] {
        engine::Object* made = world.Instantiate(monster, &transform());
        if (auto* unit = made ? made->GetComponent<MonsterState>() : nullptr) notRecycled |= unit->notRecycle;
        return made;
    });
    m_queue.SetDestroyedByDesign(notRecycled);
    StartRoutine(MonsterSpawn());
}

engine::Object* SpawnerPool::GetQueue() {
    engine::Object* o = m_queue.Take();
    if (o) o->SetActive(true);
    return o;
}

engine::Routine SpawnerPool::MonsterSpawn() {
    for (;;) {
        if (m_queue.Waiting() > 0) {
            xPos = static_cast<float>(engine::Rng().Range(-x, x));
            zPos = static_cast<float>(engine::Rng().Range(-z, z));
            RandomVector = {xPos, 0, zPos};
            if (engine::Object* released = GetQueue()) {
                released->transform().SetPosition(transform().Position() + RandomVector);
                const int yaw = engine::Rng().Range(-180, 180);
                released->transform().SetEulerAngles({0, static_cast<float>(yaw), 0});
            }
        }
        // The wait also runs when the pool is empty, so a returned monster may come out up to
        // spawnSpeed seconds later.
        co_await engine::WaitSeconds{spawnSpeed};
    }
}

}  // namespace battle
