/*
 * Turns horizontal drag into a yaw of the shown model, doing nothing while the model handle is
 * empty.
 */
#include "lobby/character_rotate.h"

#include "engine/input/input.h"

namespace lobby {

namespace {
constexpr int kPrimaryButton = 0;
}

bool CharacterRotate::CheckMouseInput() const {
    return engine::Input::GetMouseButton(kPrimaryButton);
}

void CharacterRotate::Rotation() {
    if (!CheckMouseInput()) return;
    const float a = engine::Input::GetAxisRaw("Mouse X");
    // Movement 3 at speed 2 yaws the model by -6 degrees.
    if (a != 0) XRotateObject(-(a * rotationSpeed));
}

void CharacterRotate::XRotateObject(float input) {
    if (engine::Object* model = objectToRotate.Get()) model->transform().Rotate({0, input, 0});
}

}  // namespace lobby
