#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"

namespace engine {

struct TextureOffset {
    float x = 0, y = 0;
    constexpr bool operator==(const TextureOffset&) const = default;
};

// How a surface is drawn. Materials are shared: renderers hold them by MaterialRef, as scene
// data hands the same material to many renderers, so a change to a shared material shows on
// all of them. A renderer's OwnMaterial() gives it a private copy to change alone.
struct Material {
    std::string name;
    Color color = Color::White();
    TextureOffset mainTextureOffset;
};

using MaterialRef = std::shared_ptr<Material>;

inline MaterialRef MakeMaterial(std::string name, Color color = Color::White()) {
    return std::make_shared<Material>(Material{std::move(name), color, {}});
}

}  // namespace engine
