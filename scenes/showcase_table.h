#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace scenes {

// One stand-in piece of a showcase model: a named object drawn with a renderer of these
// material slots (names from the table's palette).
struct ShowcasePart {
    std::string name;
    engine::Vector3 position;  // under its parent; a template variant sits at its slot
    bool skinned = false;
    std::vector<std::string> materials;
};

struct ShowcaseAnimation {
    std::vector<engine::AnimationClip> clips;
    std::string defaultClip;  // one of the clips
};

struct ShowcaseMaterialSlot {
    std::vector<std::string> aviableMaterials;
    int counter = 0;
};

struct ShowcaseVariant {
    ShowcasePart model;
    bool inScene = false;  // authored under the character; otherwise a template copied under the slot
    std::vector<ShowcaseMaterialSlot> materials;  // at most one per material slot of the model
};

struct ShowcaseSlot {
    std::string displayName;
    std::optional<ShowcasePart> slot;  // the parent of template copies (its materials unused)
    int counter = 0;
    std::vector<ShowcaseVariant> variants;
};

struct ShowcasePreset {
    std::string name;
    std::vector<ShowcasePart> body;
    std::optional<ShowcaseAnimation> animation;
};

struct ShowcaseCharacter {
    std::string name;
    engine::Vector3 position;
    float yaw = 0;
    std::vector<ShowcasePart> body;
    std::optional<ShowcaseAnimation> animation;
    std::vector<ShowcaseSlot> slots;
    std::optional<std::vector<ShowcasePreset>> presets;  // none: the character has no preset switcher
};

struct ShowcaseMaterial {
    std::string name;
    engine::Color color;
};

// The character showcase's content (data/showcase.json).
struct ShowcaseTable {
    std::vector<ShowcaseMaterial> materials;
    engine::Vector3 cameraPosition;
    engine::Vector3 cameraAngles;
    float rotationSpeed = 1;
    std::vector<ShowcaseCharacter> characters;

    const ShowcaseMaterial* FindMaterial(std::string_view name) const;
};

// The whole text or nothing: a missing or mistyped field, an unknown material, a slot without
// variants, more material rows than the model's renderer has slots, a choice outside its list or
// a default clip that is not one of the clips rejects it, with the reason in `error`.
std::optional<ShowcaseTable> ParseShowcaseTable(std::string_view json, std::string& error);

// Loading replaces the table only when the file is good (the reason is logged otherwise); until
// one is loaded the showcase opens empty.
bool LoadShowcaseTableFile(const std::filesystem::path& path);
const ShowcaseTable* CurrentShowcaseTable();
void InstallShowcaseTable(std::optional<ShowcaseTable> table);

}  // namespace scenes
