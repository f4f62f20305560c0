#pragma once

namespace engine {
class Collider;
}

namespace battle {
class StateBase;
}

namespace bosses {

// The soldier carries two colliders tagged "Player": its wide detection volume (a trigger) and,
// in the boss arenas, its body "PlayerBody" (a solid capsule on the layer "PlayerChild"). What
// reacts to the soldier stepping in (a start zone, a homing bomb, the creeping laser, a blast)
// means the body: a volume twenty units wide would set it off from afar.
bool IsPlayerBody(const engine::Collider& collider);

// The unit a collider belongs to: the one on its object or the nearest parent's; null for none.
battle::StateBase* UnitOf(const engine::Collider& collider);

}  // namespace bosses
