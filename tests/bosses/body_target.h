#pragma once

#include "engine/core/world.h"
#include "engine/physics/capsule_collider.h"
#include "scenes/unit_parts.h"

namespace bosses::testing {

// Gives a test unit the soldier's arena body: a solid capsule tagged "Player" on the layer
// "PlayerChild", the collider the bosses' bombs and blasts meet.
inline void GiveBody(engine::World& world, engine::Object& unit) {
    engine::Object* body = world.CreateObject("PlayerBody", &unit.transform());
    body->SetTag("Player");
    body->SetLayer(scenes::Layer("PlayerChild"));
    auto* capsule = body->AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.5f;
    capsule->height = 2;
    capsule->center = {0, 1, 0};
}

}  // namespace bosses::testing
