/*
 * Registers a ground for ray queries from creation to destruction; its height is read from the
 * transform at each call, so moving it needs no new registration.
 */
#include "engine/physics/ground_plane.h"

#include "engine/core/object.h"
#include "engine/log.h"
#include "engine/physics/physics_world.h"

namespace engine {

float GroundPlane::Height() const {
    return transform().Position().y;
}

void GroundPlane::OnCreate() {
    if (object().Layer() == PhysicsWorld::kNoGroundLayer)
        LogError("ground '" + name() + "' is on layer 31, which holds no ground: rays will not meet it");
    PhysicsWorld::Of(object().world()).Register(*this);
}

void GroundPlane::OnDestroy() {
    PhysicsWorld::Of(object().world()).Unregister(*this);
}

}  // namespace engine
