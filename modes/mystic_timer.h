#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace modes {

// The mystic run's 20-minute limit: counts down in game seconds (so it stands still while the
// battle is paused) and, at the end, stops the game and shows the mode's game-over panel.
class MysticTimer : public engine::Behaviour {
  public:
    engine::Handle<engine::Text> mysticTimerUI;  // the countdown, "mm : ss"
    engine::Handle<engine::Text> timerText;      // the caption
    engine::Handle<engine::Object> mysticGameOverUI;
    std::int32_t time = 0;  // the limit in seconds, set when the countdown starts
    std::int32_t i = 0;     // the countdown's step

    engine::Routine TimerCoroutine();
    // Whether the limit has run out.
    bool TimeUp() const;

  protected:
    void OnStart() override;
};

// Keeps the listed controls untouchable while its object is shown, and gives them back when it
// is hidden: the mystic game-over panel holds the HUD's pausing panels shut, since closing one
// would set the stopped game going again.
class BlockWhileShown : public engine::Behaviour {
  public:
    std::vector<engine::Handle<engine::Selectable>> blocked;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::vector<engine::Handle<engine::Selectable>> released_;
};

}  // namespace modes
