#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
}

namespace services {

// The hidden button of the support panel: the panel opens only while the remote switch document
// holds exactly the switch text.
class DebugOpen : public engine::Behaviour {
  public:
    // Settings "web.supportSwitchUrl" and "support.switchText".
    DebugOpen();

    std::string url;
    std::string switchText;
    engine::Handle<engine::Object> ui;

    void Open();
    engine::Routine CheckNetWork();
    const engine::MethodTable& Methods() const override;
};

}  // namespace services
