#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine {

// A picture of the UI: a sprite (by name) tinted by a colour, drawn up to its fill amount
// (bars). Hidden when the component is disabled or its object inactive.
class Image : public Component {
  public:
    Color color;
    std::string sprite;

    float FillAmount() const { return fillAmount_; }
    // Kept within 0..1; a value that is not a number empties the picture.
    void SetFillAmount(float amount);

  private:
    float fillAmount_ = 1;
};

}  // namespace engine
