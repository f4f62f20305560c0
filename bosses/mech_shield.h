#pragma once

#include "battle/state_base.h"
#include "engine/core/template.h"
#include "engine/physics/capsule_collider.h"
#include "engine/present/renderer.h"
#include "engine/present/text_mesh.h"

namespace bosses {

// A box of the Battle Roid arena: unarmed until the shield goes up, then 50 hits of one point
// each whatever their damage; at the last it leaves a breaker on the ground.
class MechBreakerBox : public battle::StateBase {
  public:
    static constexpr double kHits = 50;

    engine::Handle<engine::TextMesh> hpText;
    engine::TemplateRef mechBreaker;
    engine::Handle<engine::Object> particle;
    engine::Handle<engine::Renderer> mesh;
    engine::Handle<engine::CapsuleCollider> capsule;

    void BoxOn();
    void TakeDamage(std::int64_t damage, std::uint8_t type) override;
    void Die() override;

  protected:
    void OnStart() override;
};

// Left by a broken box: the first Battle Roid that walks over it loses a shield layer.
class MechBreaker : public engine::Behaviour {
  public:
    static constexpr float kLife = 1.5f;  // after it is used

    engine::Handle<engine::Object> particle;
    engine::Handle<engine::Renderer> mesh;
    bool isExplosion = false;

    void OnTriggerEnter(engine::Collider& other) override;
    void DestoryBreaker();
    const engine::MethodTable& Methods() const override;

  protected:
    void OnCreate() override;
};

}  // namespace bosses
