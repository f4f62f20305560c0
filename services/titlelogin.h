#pragma once

#include "engine/core/component.h"

namespace services {

// The title screen's sign-in: started before the first frame, never awaited.
class Titlelogin : public engine::Behaviour {
  protected:
    void OnStart() override;
};

}  // namespace services
