/*
 * Puts two equal capsules on a soldier, one on its own object and one on a child with its own
 * layer.
 */
#include "scenes/soldier_body.h"

#include "engine/core/world.h"
#include "engine/physics/capsule_collider.h"
#include "scenes/unit_parts.h"

namespace scenes {

namespace {
constexpr float kRadius = 0.5f;
constexpr float kHeight = 2;

void AddCapsule(engine::Object& o) {
    auto* body = o.AddComponent<engine::CapsuleCollider>();
    body->radius = kRadius;
    body->height = kHeight;
    // The centre is lifted by half the height, 2 / 2 = 1, which puts the object's origin at the
    // capsule's foot.
    body->center = {0, kHeight / 2, 0};
}
}  // namespace

void AddSoldierBody(engine::Object& soldier) {
    AddCapsule(soldier);
    engine::Object* child = Child(soldier, "PlayerBody", {});
    child->SetLayer(Layer("PlayerChild"));
    AddCapsule(*child);
}

}  // namespace scenes
