#include "state/safe_area_control.h"

#include "engine/core/object.h"
#include "engine/platform/platform.h"

namespace state {

void SafeAreaControl::OnCreate() {
    Panel = GetComponent<engine::RectTransform>();
    Refresh();
}

engine::Rect SafeAreaControl::GetSafeArea() {
    const engine::ScreenRect r = engine::platform::device().SafeArea();
    return {r.x, r.y, r.width, r.height};
}

void SafeAreaControl::Refresh() {
    const engine::Rect r = GetSafeArea();
    if (!(r == LastSafeArea)) ApplySafeArea(r);
}

void SafeAreaControl::ApplySafeArea(engine::Rect r) {
    const engine::ScreenSize screen = engine::platform::device().Screen();
    // A screen of no size (a front end still starting) has no fractions to anchor to; the area is
    // recorded only once fitted, so the next frame with a size fits it.
    if (screen.width <= 0 || screen.height <= 0) return;
    LastSafeArea = r;
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    if (auto* panel = Panel.Get())
        panel->SetAnchors({r.x / w, r.y / h}, {(r.x + r.width) / w, (r.y + r.height) / h});
}

}  // namespace state
