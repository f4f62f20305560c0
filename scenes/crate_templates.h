#pragma once

#include "engine/core/template.h"

namespace engine {
class Object;
class World;
class Transform;
}  // namespace engine

namespace scenes {

enum class CrateKind {
    Supply,  // CrateState
    Purple,
    Golden,
    Golden2,
    Golden3,
    Golden4,
    WorldBossRuby,
    BlueRuby,
    Cosmic,
    Ruby,  // the mystic monsters' RubyCrate
};

// The crate the droppers create: a unit on the "Monster" layer and tag with one collider, its
// hits-left text, opening animation and sound, glow, payout effects, labels and sprites.
engine::TemplateRef CrateTemplate(CrateKind kind);
engine::TemplateRef CosmicCrateTemplate();

engine::TemplateRef RubyLabelTemplate();
engine::TemplateRef BlueRubyLabelTemplate();

// The loot crates' pop-up under the scene's main canvas, hidden: "GetItemUI" with
// "Background/GetItemBackground" (name, description and amount texts, then the picture) and a
// close button that hides it and resumes the battle at the game speed.
engine::Object* BuildItemPopup(engine::World& world, engine::Transform& canvas);

}  // namespace scenes
