#include "modes/mystic_timer.h"

#include "engine/core/world.h"
#include "engine/text/number_text.h"
#include "lobby/shop_looks.h"
#include "state/data_manager.h"

namespace modes {

namespace {
constexpr std::int32_t kLimitSeconds = 1200;
}

void MysticTimer::OnStart() {
    StartRoutine(TimerCoroutine());
    // The Korean caption is the scene's own.
    if (state::DataManager::isEnglish()) lobby::WriteText(timerText, "Time Limit");
}

engine::Routine MysticTimer::TimerCoroutine() {
    time = kLimitSeconds;
    for (i = 1; i <= time; ++i) {
        const std::int32_t left = time - i;
        lobby::WriteText(mysticTimerUI,
                         engine::TwoDigitText(left / 60) + " : " + engine::TwoDigitText(left % 60));
        co_await engine::WaitSeconds{1};
    }
    object().world().SetTimeScale(0);
    lobby::ShowObject(mysticGameOverUI);
}

bool MysticTimer::TimeUp() const {
    return time > 0 && i > time;
}

void BlockWhileShown::OnEnable() {
    released_.clear();
    for (const auto& control : blocked)
        if (engine::Selectable* s = control.Get(); s && s->interactable) {
            s->interactable = false;
            released_.push_back(control);
        }
}

void BlockWhileShown::OnDisable() {
    for (const auto& control : released_)
        if (engine::Selectable* s = control.Get()) s->interactable = true;
    released_.clear();
}

}  // namespace modes
