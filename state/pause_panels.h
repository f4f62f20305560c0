#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace state {

// Asked by a closing pause panel for the speed to resume at, which starts at 1: the scene's game
// manager answers with its game speed while it lives.
engine::Event<std::int32_t&>& ResumeSpeedAsked();

// Opens a panel; a pausing panel's open button also calls OnPause, which stops the battle.
class ShowUI : public engine::Behaviour {
  public:
    engine::Handle<engine::Object> UI;

    void onClick();
    void OnPause();

    const engine::MethodTable& Methods() const override;
};

// The shared close handler: hides a panel, and offPause resumes at the scene's game speed (not
// at 1), so a battle running at double speed goes on at double speed.
class Cancel : public engine::Behaviour {
  public:
    engine::Handle<engine::Object> UI;

    void onClick();
    void offPause();

    const engine::MethodTable& Methods() const override;
};

}  // namespace state
