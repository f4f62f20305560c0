#pragma once

#include "battle/object_pool.h"
#include "engine/core/template.h"

namespace engine {
class Object;
}

namespace bosses {

// The boss arenas' projectile pools are the battle's object pools: filled once when the arena
// starts, never grown, oldest first; an object already waiting is not queued twice.

// `count` copies of `prefab`, each at the template's own place with no parent. A missing
// template makes none, so every take from that pool gives nothing.
void FillBossPool(battle::ObjectPool& pool, int count, const engine::TemplateRef& prefab,
                  battle::ObjectPool::Filled filled = battle::ObjectPool::Filled::SwitchedOff);

// The oldest waiting object, switched on; null (and nothing changes) when none waits.
engine::Object* TakeActive(battle::ObjectPool& pool);

}  // namespace bosses
