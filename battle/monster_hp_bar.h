#pragma once

#include "engine/camera/camera.h"
#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_point.h"
#include "engine/ui/rect_transform.h"

namespace battle {

// Keeps a hit-point bar of the HUD canvas over a unit of the scene.
class MonsterHPBar : public engine::Behaviour {
  public:
    engine::Handle<engine::Camera> hpCamera;
    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::RectTransform> rectParent;
    engine::Handle<engine::RectTransform> rectHp;
    engine::Vector3 offset;
    engine::Handle<engine::Object> targetTr;

    // Destroys the bar's own object.
    void Destroy();

  protected:
    void OnStart() override;
    void OnLateFrame() override;

  private:
    engine::Handle<engine::Camera> mainCamera_;  // looked up again once gone or switched off
    // The last screen point and what it was projected from: a unit standing still under a
    // still camera keeps its point, and the canvas placement keeps its answer.
    engine::CameraView projectedBy_;
    engine::Vector3 projectedFrom_;
    engine::Vector3 screen_;
    engine::CanvasPointCache placement_;
};

}  // namespace battle
