/*
 * Asks the platform device to quit on each frame that finds "escape" held.
 */
#include "state/exit.h"

#include "engine/input/input.h"
#include "engine/platform/platform.h"

namespace state {

void Exit::OnFrame() {
    if (engine::Input::GetKey("escape")) engine::platform::device().RequestQuit();
}

}  // namespace state
