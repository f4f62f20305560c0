#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/window/look.h"
#include "engine/window/painter.h"
#include "engine/window/ui_layout.h"

namespace engine::window {

// The widgets the player is using now, as the input side knows them.
struct UiFocus {
    Handle<Object> pressed;  // held down under the pointer
    Handle<Object> focused;  // the input field that takes typed text
};

// A text as it was drawn: its element's box and where its letters went.
struct DrawnText {
    Handle<Object> object;
    Box box;
    Box ink;
};

// Draws every shown canvas from its widgets, above the world.
class CanvasPainter {
  public:
    CanvasPainter(Painter& painter, const Look& look) : painter_(painter), look_(look) {}

    void Draw(const UiLayout& layout, const UiFocus& focus);
    const std::vector<DrawnText>& Texts() const { return texts_; }

  private:
    void DrawItem(const UiItem& item, const UiFocus& focus, const std::vector<const Object*>& hiddenGraphics);

    Painter& painter_;
    const Look& look_;
    std::vector<DrawnText> texts_;
};

}  // namespace engine::window
