/*
 * Keeps a collider registered with its world's physics from creation to destruction, so switching
 * it off and on keeps its serial but raises its activation count.
 */
#include "engine/physics/collider.h"

#include "engine/core/object.h"
#include "engine/physics/physics_world.h"

namespace engine {

Pose Pose::Of(const Transform& t) {
    return {t.Position(), t.Rotation(), t.LossyScale()};
}

void Collider::OnCreate() {
    PhysicsWorld::Of(object().world()).Register(*this);
}

void Collider::OnEnable() {
    ++activation_;
}

void Collider::OnDestroy() {
    PhysicsWorld::Of(object().world()).Unregister(*this);
}

}  // namespace engine
