#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/window/painter.h"

namespace engine {
class Canvas;
class World;
}  // namespace engine

namespace engine::window {

// One shown element of a canvas where the window draws it.
struct UiItem {
    Object* object = nullptr;  // valid while the layout is
    Box box;                   // screen pixels
    std::optional<Box> clip;   // the view it is seen through (a paged scroll view)
    float pixelsPerUnit = 1;   // canvas units to pixels, for font sizes
    bool autoPlaced = false;
};

// Where every shown element of every shown canvas lies on the screen, in drawing order (canvas
// after canvas as they were made, each tree in hierarchy order). Drawing and pointing both use
// it, so a press lands on what the player sees.
//
// Scenes built in code leave many elements at the default rectangle (centred, 100 units); the
// window spreads such elements over their parent as a grid of cells (one alone fills it), so
// that every label and button can be read and pressed. Placed elements keep their rectangles.
class UiLayout {
  public:
    static UiLayout Of(const World& world, int screenWidth, int screenHeight);

    const std::vector<UiItem>& Items() const { return items_; }
    // The last-drawn item under the point that the filter takes.
    const UiItem* TopmostAt(Point p, const std::function<bool(const Object&)>& take) const;
    const UiItem* Find(const Object& o) const;

    // Whether an element takes a cell: its rect transform still has every default a new element
    // gets, or it has none.
    static bool Unplaced(const Object& o);

  private:
    std::vector<UiItem> items_;
};

}  // namespace engine::window
