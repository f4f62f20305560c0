/*
 * Tells the soldier's solid body from other colliders by tag and trigger flag, and finds a
 * collider's unit through its parents.
 */
#include "bosses/player_body.h"

#include "battle/state_base.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"

namespace bosses {

bool IsPlayerBody(const engine::Collider& collider) {
    return !collider.isTrigger && collider.object().CompareTag("Player");
}

battle::StateBase* UnitOf(const engine::Collider& collider) {
    return collider.object().GetComponentInParent<battle::StateBase>();
}

}  // namespace bosses
