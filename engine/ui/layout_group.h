#pragma once

#include "engine/core/component.h"

namespace engine {

// Stacks the active children of its object from the top down, left-aligned: each child's
// top-left corner goes below the previous child, `spacing` apart, inside the padding.
class VerticalLayoutGroup : public Component {
  public:
    float spacing = 0;
    float paddingTop = 0;
    float paddingLeft = 0;

    // Lays the children out now (after showing, hiding or adding rows).
    void Rebuild();
};

}  // namespace engine
