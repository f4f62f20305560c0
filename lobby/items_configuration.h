#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/present/material.h"
#include "lobby/materials.h"

namespace engine {
class Renderer;
class SkinnedMeshRenderer;
class MeshRenderer;
}  // namespace engine

namespace lobby {

// One equipment slot of a showcase character: its variants, the one shown and its materials.
class ItemsConfiguration {
  public:
    // One variant: an object authored under the character (present), a template copied under
    // `slot` when chosen, or neither (the empty variant, "None").
    struct item {
        engine::Handle<engine::Object> model;
        engine::TemplateRef templateModel;
        // One per material slot of the variant's renderer, in its slot order.
        std::vector<Materials> materials;

        // The model object's or template's name; empty for the empty variant.
        std::string ModelName() const;
    };

    std::string displayName;
    engine::Handle<engine::Object> slot;  // parent of template copies; none: they show nothing
    std::vector<item> items;
    engine::Handle<engine::Object> currentItem;
    std::int32_t counter = 0;

    std::int32_t GetCounter() const { return counter; }
    void SetCounter(std::int32_t value) { counter = value; }

    bool IsPresent(std::int32_t index) const;
    // A slot whose first variant is a template starts on an empty variant put before the others.
    void PrepareVariants();

    // Shows variant `itemIndex`. An authored variant that is put away is hidden (choosing it
    // again brings it back); a template copy is destroyed. An index out of range changes nothing
    // and is logged.
    void ActivateModel(std::int32_t itemIndex);
    // Dresses material slot `itemIndex` of the shown variant's renderer in its choice
    // `materialIndex`; a slot or choice the variant does not have changes nothing.
    void ChangeMaterial(std::int32_t itemIndex, std::int32_t materialIndex);
    // Records the choice for the current variant and gives its material (null when either index
    // is out of range).
    engine::MaterialRef GetMaterial(std::int32_t itemIndex, std::int32_t materialIndex);
    void ChangeSkinnedMaterial(engine::SkinnedMeshRenderer& renderer, std::int32_t itemIndex,
                               std::int32_t materialIndex);
    void ChangeMeshMaterial(engine::MeshRenderer& renderer, std::int32_t itemIndex, std::int32_t materialIndex);

  private:
    void ChangeRendererMaterial(engine::Renderer& renderer, std::int32_t itemIndex, std::int32_t materialIndex);
    bool IsAuthoredVariant(const engine::Object& o) const;
};

// The equipment slots of one showcase character, on the character's object, in display order.
class ItemsHolder : public engine::Component {
  public:
    std::vector<ItemsConfiguration> itemsConfiguration;

    // Runs once, when the holder is created or first used, whichever comes first.
    void PrepareSlots();

  protected:
    void OnCreate() override { PrepareSlots(); }

  private:
    bool prepared_ = false;
};

}  // namespace lobby
