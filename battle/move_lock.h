#pragma once

#include "engine/core/component.h"

namespace battle {

class PlayerMovement;

// Bound to HUD panels' press and release: while a panel is held, touch rays meet no ground.
class MoveLock : public engine::Behaviour {
  public:
    engine::Handle<PlayerMovement> movement;

    void Lock();
    void Unlock();
    void RestoreMask();

    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override { LookUp(); }

  private:
    void LookUp();
};

// Puts a unit that walks into the volume back at BackPos, keeping its rotation.
class BackBot : public engine::Behaviour {
  public:
    engine::Handle<engine::Object> BackPos;
    void OnTriggerEnter(engine::Collider& other) override;
};

class BackPlayer : public engine::Behaviour {
  public:
    engine::Handle<engine::Object> BackPos;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace battle
