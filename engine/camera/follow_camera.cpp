/*
 * Sets the camera to the target's position plus the offset; with no target it stays put.
 */
#include "engine/camera/follow_camera.h"

#include "engine/core/object.h"

namespace engine {

void FollowCamera::Follow() {
    Object* t = target.Get();
    if (!t) return;
    Vector3 at = t->transform().Position();
    transform().SetPosition(at + Offset());
    if (lookAtTarget) transform().LookAt(at);
}

}  // namespace engine
