#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/present/text_mesh.h"

namespace battle {

// A floating number: it rises and fades, and returns itself to its pool 2 s after each
// activation. The three kinds differ only in their constants and their pool.
class DamageNumber : public engine::Behaviour {
  public:
    float moveSpeed = 0;
    float alphaSpeed = 0;
    engine::Handle<engine::TextMesh> text;
    engine::Color alpha;
    std::int64_t damage = 0;  // set by the taker before activation

    void ReturnToPool();
    const engine::MethodTable& Methods() const override;

  protected:
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    virtual float RiseSpeed() const = 0;
    virtual float FadeRate() const = 0;
    virtual void Return(class DamageTextManager& pools) = 0;
};

class DamageText : public DamageNumber {
  protected:
    float RiseSpeed() const override { return 2; }
    float FadeRate() const override { return 2; }
    void Return(DamageTextManager& pools) override;
};

class CriticalDmgText : public DamageNumber {
  protected:
    float RiseSpeed() const override { return 3; }
    float FadeRate() const override { return 1.5f; }
    void Return(DamageTextManager& pools) override;
};

class SkillDmgText : public DamageNumber {
  protected:
    float RiseSpeed() const override { return 4; }
    float FadeRate() const override { return 1.5f; }
    void Return(DamageTextManager& pools) override;
};

}  // namespace battle
