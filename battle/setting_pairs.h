#pragma once

#include "engine/core/handle.h"

namespace engine {
class Object;
}

namespace battle {

// The mute and vibration switches that the battle HUD and the defence HUD share: two buttons per
// switch, one of them visible. Each press first reads its stored flag and does nothing when the
// flag already says so. The pairs are wired in opposite senses: with mute set the "on" button is
// the visible one, with vibration set the "off" button is.
using ButtonObject = engine::Handle<engine::Object>;
void PressMuteOn(const ButtonObject& onBtn, const ButtonObject& offBtn);
void PressMuteOff(const ButtonObject& onBtn, const ButtonObject& offBtn);
void PressVibeOn(const ButtonObject& onBtn, const ButtonObject& offBtn);
void PressVibeOff(const ButtonObject& onBtn, const ButtonObject& offBtn);

}  // namespace battle
