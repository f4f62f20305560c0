/*
 * Open and close handlers for panels, with pausing kept apart from showing: onClick only switches
 * the panel object, while OnPause and offPause only set the world's time scale. A button that
 * should do both must call both.
 */
#include "state/pause_panels.h"

#include "engine/core/world.h"

namespace state {

// Built on the first call, so subscribers and offPause share one event whatever the order of
// static initialisation.
engine::Event<std::int32_t&>& ResumeSpeedAsked() {
    static engine::Event<std::int32_t&> event;
    return event;
}

void ShowUI::onClick() {
    if (auto* panel = UI.Get()) panel->SetActive(true);
}

void ShowUI::OnPause() {
    object().world().SetTimeScale(0);
}

const engine::MethodTable& ShowUI::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("onClick", &ShowUI::onClick)
                                             .Add("OnPause", &ShowUI::OnPause);
    return t;
}

void Cancel::onClick() {
    if (auto* panel = UI.Get()) panel->SetActive(false);
}

void Cancel::offPause() {
    // Every scene holds a game manager; one missing would otherwise leave the game paused.
    std::int32_t speed = 1;
    // Subscribers write through the reference: an answer of 2 gives a scale of 2.0, no answer
    // leaves 1.
    ResumeSpeedAsked().Raise(speed);
    object().world().SetTimeScale(static_cast<float>(speed));
}

const engine::MethodTable& Cancel::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("onClick", &Cancel::onClick)
                                             .Add("offPause", &Cancel::offPause);
    return t;
}

}  // namespace state
