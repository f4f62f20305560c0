#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace lobby {

// The showcase camera: the mouse wheel moves it along the world's z axis, and the vertical mouse
// movement pitches it while the middle button is held. Zoom comes first in a frame.
class CameraMovement : public engine::Behaviour {
  public:
    engine::Handle<engine::Object> mainCamera;
    float zoomSpeed = 1;  // kept with the screen's settings; the zoom moves by the wheel alone

    void ZoomInput();
    void YRotateInput();
    void Zoom(float input);
    void YRotateObject(float input);

  protected:
    void OnFrame() override;
};

}  // namespace lobby
