/*
 * Manages the material slots, with own_ remembering the private copy of slot 0.
 */
#include "engine/present/renderer.h"

namespace engine {

void Renderer::SetMaterials(std::vector<MaterialRef> materials) {
    materials_ = std::move(materials);
}

MaterialRef Renderer::SharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(MaterialRef material) {
    if (materials_.empty())
        materials_.push_back(std::move(material));
    else
        materials_.front() = std::move(material);
}

MaterialRef Renderer::OwnMaterial() {
    if (materials_.empty() || !materials_.front()) return nullptr;
    // Comparing pointers shows whether slot 0 still holds the copy; once another material has been
    // set there, a new copy is made from it.
    if (own_ && materials_.front() == own_) return own_;
    own_ = std::make_shared<Material>(*materials_.front());
    materials_.front() = own_;
    return own_;
}

}  // namespace engine
