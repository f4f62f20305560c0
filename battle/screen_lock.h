#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/present/renderer.h"

namespace battle {

class PlayerMovement;

// The battle's power-saving screen: an overlay over a scene that is no longer drawn, at a low
// frame rate and quality, until the player unlocks it again.
class ScreenLock : public engine::Behaviour {
  public:
    engine::Handle<PlayerMovement> movement;
    bool isLock = false;
    // The lock switched damage numbers (or effects) off and turns them back on when it ends.
    bool isAlreadyTextOn = false;
    bool isAlreadyParticleOn = false;
    engine::Handle<engine::Object> screen;
    // The renderers of the scene's active objects when the scene started.
    std::vector<engine::Handle<engine::Renderer>> renderers;

    // The lock control: each call toggles between unlocked and locked.
    void LockScreen();
    // Looks the soldier's movement up again when it is empty.
    void GetPlayerMovemnet();

    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;

  private:
    void Lock();
    void Unlock();
};

}  // namespace battle
