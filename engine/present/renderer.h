#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/present/material.h"

namespace engine {

// Something drawn with materials. Enabled() says whether it is drawn; IsVisible() adds that its
// object is active. The material slots are ordered and are read and written as a whole list:
// change a copy of Materials(), then hand it back with SetMaterials().
class Renderer : public Component {
  public:
    std::vector<MaterialRef> Materials() const { return materials_; }
    void SetMaterials(std::vector<MaterialRef> materials);
    std::size_t MaterialCount() const { return materials_.size(); }

    // Slot 0 as shared with others (null without slots); setting it keeps the other slots.
    MaterialRef SharedMaterial() const;
    void SetSharedMaterial(MaterialRef material);
    // Slot 0 as this renderer's own copy, made on first use and kept until slot 0 is replaced,
    // so changing it (a scrolling texture) leaves every other user of the material alone.
    // Null without slots.
    MaterialRef OwnMaterial();

    bool IsVisible() const { return IsActiveAndEnabled(); }

  private:
    std::vector<MaterialRef> materials_;
    MaterialRef own_;  // the copy OwnMaterial() made, while it sits in slot 0
};

class MeshRenderer : public Renderer {};

// A renderer of a mesh bent by a skeleton (characters); a type apart from MeshRenderer, so a
// lookup of one never finds the other.
class SkinnedMeshRenderer : public Renderer {};

}  // namespace engine
