#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace lobby {

// The showcase turntable: while the primary mouse button is held, the horizontal mouse movement
// turns the shown model about its own vertical axis.
class CharacterRotate : public engine::Behaviour {
  public:
    // Set by the showcase to the character or preset model it shows.
    engine::Handle<engine::Object> objectToRotate;
    float rotationSpeed = 1;  // degrees per unit of mouse movement

    bool CheckMouseInput() const;
    void Rotation();
    void XRotateObject(float input);

  protected:
    void OnFrame() override { Rotation(); }
};

}  // namespace lobby
