/*
 * Passes each frame's wheel scroll and middle-button drag, with the sign reversed, straight to the
 * transform of the object in mainCamera; when that handle is empty, both moves do nothing.
 */
#include "lobby/camera_movement.h"

#include "engine/input/input.h"

namespace lobby {

namespace {
constexpr int kMiddleButton = 2;
}

void CameraMovement::OnFrame() {
    ZoomInput();
    YRotateInput();
}

void CameraMovement::ZoomInput() {
    const float a = engine::Input::GetAxisRaw("Mouse ScrollWheel");
    // A scroll of 0.5 arrives as -0.5, so a camera at z 5 moves to 4.5.
    if (a != 0) Zoom(-a);
}

void CameraMovement::YRotateInput() {
    if (!engine::Input::GetMouseButton(kMiddleButton)) return;
    const float a = engine::Input::GetAxisRaw("Mouse Y");
    if (a != 0) YRotateObject(-a);
}

void CameraMovement::Zoom(float input) {
    engine::Object* camera = mainCamera.Get();
    if (!camera) return;
    engine::Vector3 p = camera->transform().Position();
    p.z += input;
    camera->transform().SetPosition(p);
}

void CameraMovement::YRotateObject(float input) {
    if (engine::Object* camera = mainCamera.Get()) camera->transform().Rotate({input, 0, 0});
}

}  // namespace lobby
