#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/present/renderer.h"

namespace engine {

// Text drawn in the scene itself (labels above boxes), as opposed to a UI text on a canvas.
class TextMesh : public Renderer {
  public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // Writes the text into the buffer it has (a label shown again allocates nothing).
    void AssignText(std::string_view text) { text_.assign(text); }
    void ReserveText(std::size_t bytes) { text_.reserve(bytes); }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    // 0 is the font's own size.
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size < 0 ? 0 : size; }

  private:
    std::string text_;
    Color color_ = Color::White();
    int fontSize_ = 0;
};

}  // namespace engine
