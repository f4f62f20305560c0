#pragma once

#include "engine/core/component.h"

namespace state {

// A scene-change button: loads the scene of its build index, replacing the loaded one.
class OpenScene : public engine::Behaviour {
  public:
    int index = 0;

    void LoadScene();

    const engine::MethodTable& Methods() const override;
};

}  // namespace state
