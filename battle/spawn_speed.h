#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace battle {

// The HUD's five-step spawn-speed control; the step is kept in the plain key "SpawnSpd" and
// applies to both spawners.
class SpawnSpeed : public engine::Behaviour {
  public:
    engine::Handle<engine::Text> SpawnSpeedText;

    void SpawnSpeedInit();
    void PrevButton();
    void NextButton();

    // Seconds between releases at a step 1..5; 0 for any other step.
    static float StepSeconds(int step);

    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;

  private:
    void Apply(int step, bool store);
};

// Holds a number no code reads.
class CurrentSpawnSpd : public engine::Component {
  public:
    std::int32_t currentSpeed = 0;
};

}  // namespace battle
