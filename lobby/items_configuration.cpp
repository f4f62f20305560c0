/*
 * Switches the variant shown in an equipment slot and dresses it in the chosen materials.
 * ActivateModel puts the old variant away, shows or creates the new one and records it in
 * currentItem and counter; ChangeMaterial then works on that pair, taking the renderer from
 * currentItem and the material lists from the entry at counter. The two fields must therefore
 * describe the same variant. Indices are checked before use, because they come from outside the
 * class.
 */
#include "lobby/items_configuration.h"

#include "engine/core/world.h"
#include "engine/log.h"
#include "engine/present/renderer.h"

namespace lobby {

namespace {
bool InRange(std::int32_t index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
}
}  // namespace

std::string ItemsConfiguration::item::ModelName() const {
    if (engine::Object* o = model.Get()) return o->Name();
    return templateModel ? templateModel->Name() : std::string();
}

bool ItemsConfiguration::IsPresent(std::int32_t index) const {
    return InRange(index, items.size()) && items[static_cast<std::size_t>(index)].model;
}

// Turns templates A, B into empty, A, B, so each old index moves up by one; an empty list also
// gains the empty variant. A second call would insert another one, since the empty variant is not
// present either, and ItemsHolder guards against that with prepared_.
void ItemsConfiguration::PrepareVariants() {
    if (IsPresent(0)) return;
    items.insert(items.begin(), item{});
    counter = 0;
}

bool ItemsConfiguration::IsAuthoredVariant(const engine::Object& o) const {
    for (const item& v : items)
        if (v.model == &o) return true;
    return false;
}

void ItemsConfiguration::ActivateModel(std::int32_t itemIndex) {
    if (!InRange(itemIndex, items.size())) {
        engine::LogWarning("Element index out of range. index: " + std::to_string(itemIndex) +
                           " | items count: " + std::to_string(items.size()) + " | Name: " + displayName);
        return;
    }
    // IsPresent is false for a template or the empty variant, so only an authored object is hidden
    // here.
    if (IsPresent(counter)) items[static_cast<std::size_t>(counter)].model->SetActive(false);
    // Only a copy may be destroyed: an authored object has to survive to be chosen again.
    if (engine::Object* shown = currentItem.Get(); shown && !IsAuthoredVariant(*shown))
        shown->world().Destroy(shown);
    currentItem.Reset();

    item& chosen = items[static_cast<std::size_t>(itemIndex)];
    if (engine::Object* authored = chosen.model.Get()) {
        authored->SetActive(true);
        currentItem = authored;
    } else if (engine::Object* parent = slot.Get(); parent && chosen.templateModel) {
        currentItem = parent->world().Instantiate(chosen.templateModel, &parent->transform());
    }
    counter = itemIndex;
}

engine::MaterialRef ItemsConfiguration::GetMaterial(std::int32_t itemIndex, std::int32_t materialIndex) {
    if (!InRange(counter, items.size())) return nullptr;
    std::vector<Materials>& slots = items[static_cast<std::size_t>(counter)].materials;
    if (!InRange(itemIndex, slots.size())) return nullptr;
    Materials& entry = slots[static_cast<std::size_t>(itemIndex)];
    if (!InRange(materialIndex, entry.GetMaterials().size())) return nullptr;
    // Recorded only after all range checks, so a refused choice leaves the old one standing.
    entry.SetCounter(materialIndex);
    return entry.GetMaterials()[static_cast<std::size_t>(materialIndex)];
}

void ItemsConfiguration::ChangeMaterial(std::int32_t itemIndex, std::int32_t materialIndex) {
    engine::Object* shown = currentItem.Get();
    if (!shown) return;
    if (auto* skinned = shown->GetComponentInChildren<engine::SkinnedMeshRenderer>(true))
        ChangeSkinnedMaterial(*skinned, itemIndex, materialIndex);
    else if (auto* mesh = shown->GetComponentInChildren<engine::MeshRenderer>(true))
        ChangeMeshMaterial(*mesh, itemIndex, materialIndex);
}

void ItemsConfiguration::ChangeSkinnedMaterial(engine::SkinnedMeshRenderer& renderer, std::int32_t itemIndex,
                                               std::int32_t materialIndex) {
    ChangeRendererMaterial(renderer, itemIndex, materialIndex);
}

void ItemsConfiguration::ChangeMeshMaterial(engine::MeshRenderer& renderer, std::int32_t itemIndex,
                                            std::int32_t materialIndex) {
    ChangeRendererMaterial(renderer, itemIndex, materialIndex);
}

void ItemsConfiguration::ChangeRendererMaterial(engine::Renderer& renderer, std::int32_t itemIndex,
                                                std::int32_t materialIndex) {
    // Checked before GetMaterial, which would otherwise record a choice the renderer cannot show.
    if (!InRange(itemIndex, renderer.MaterialCount())) return;
    engine::MaterialRef material = GetMaterial(itemIndex, materialIndex);
    if (!material) return;
    // The list is copied, changed in one place and set back whole, so the other material slots
    // keep theirs.
    std::vector<engine::MaterialRef> list = renderer.Materials();
    list[static_cast<std::size_t>(itemIndex)] = std::move(material);
    renderer.SetMaterials(std::move(list));
}

void ItemsHolder::PrepareSlots() {
    if (prepared_) return;
    prepared_ = true;
    for (ItemsConfiguration& slot : itemsConfiguration) slot.PrepareVariants();
}

}  // namespace lobby
