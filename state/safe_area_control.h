#pragma once

#include "engine/math/rect.h"
#include "engine/ui/rect_transform.h"

namespace state {

// Keeps its panel inside the screen's safe area (notches, rounded corners) by its anchors,
// following rotations and cut-out changes within a frame.
class SafeAreaControl : public engine::Behaviour {
  public:
    engine::Handle<engine::RectTransform> Panel;
    engine::Rect LastSafeArea;  // in pixels, the area last fitted; all zeros until the first fit

    void Refresh();
    static engine::Rect GetSafeArea();
    void ApplySafeArea(engine::Rect r);

  protected:
    void OnCreate() override;
    void OnFrame() override { Refresh(); }
};

}  // namespace state
