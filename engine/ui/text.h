#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine {

// A text element of the UI. Hidden when the component is disabled or its object inactive.
class Text : public Component {
  public:
    std::string text;
    Color color;
    int fontSize = 14;

    // Lines of a multi-line text, joined with "\n".
    static std::string JoinLines(const std::vector<std::string>& lines);
    void SetLines(const std::vector<std::string>& lines) { text = JoinLines(lines); }
};

}  // namespace engine
