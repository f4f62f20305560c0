#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// The rectangle of a UI element, placed inside its parent's rectangle. Anchors are fractions of
// the parent's rectangle (min and max apart stretch the element with the parent); the pivot is
// the fraction of the element's own rectangle that sits at the anchored position.
//
// The object's transform holds the resulting local position: the anchored position is read
// back from it, so a script that moves the transform moves the element too. Changing the
// anchors, pivot or size keeps the anchored position (and that of every element inside), so
// the element moves or resizes as it would on screen.
class RectTransform : public Component {
  public:
    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    Vector2 AnchoredPosition() const;

    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);

    // In the element's own plane, relative to its pivot.
    Rect GetRect() const;
    // Lower-left, upper-left, upper-right, lower-right, in world space.
    std::array<Vector3, 4> WorldCorners() const;

    // The enclosing element's rectangle, or null at the top of a UI tree.
    RectTransform* ParentRect() const;

  private:
    // The point of the parent's plane that an anchored position of zero puts the pivot on.
    Vector2 AnchorReference() const;
    template <class F>
    void ChangeKeepingPositions(F change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
