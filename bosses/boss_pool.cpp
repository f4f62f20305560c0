/*
 * Fills a pool with template copies from the current world and hands them out switched on, leaving
 * their return to the pool's users.
 */
#include "bosses/boss_pool.h"

#include "engine/core/world.h"

namespace bosses {

void FillBossPool(battle::ObjectPool& pool, int count, const engine::TemplateRef& prefab,
                  battle::ObjectPool::Filled filled) {
    // With a count of zero the pool asks for no copies, so Instantiate is not reached with an
    // empty template.
    if (!prefab) count = 0;
    engine::World& world = engine::World::Current();
    pool.Fill(count, [&] { return world.Instantiate(prefab); }, filled);
}

engine::Object* TakeActive(battle::ObjectPool& pool) {
    engine::Object* o = pool.Take();
    if (o) o->SetActive(true);
    return o;
}

}  // namespace bosses
