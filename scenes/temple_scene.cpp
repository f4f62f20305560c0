// The golem temple (build index 27): the battle field with the table's golems and their king
// placed on it. Nothing respawns and the fallen stay; a run ends when the player leaves.
#include "battle/in_game_ui_manager.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "modes/temple_units.h"
#include "scenes/battle_units.h"
#include "scenes/crate_templates.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/side_mode_table.h"
#include "scenes/side_mode_units.h"
#include "scenes/stage_scene.h"
#include "scenes/unit_parts.h"

namespace scenes {

namespace {

using engine::Object;

void PlaceGolems(engine::World& w, const SideModeUnitSpec& spec) {
    for (const engine::Vector3& at : spec.positions) {
        engine::World::Batch batch(w);
        Object* root = SideModeBody(w, spec, at);
        auto* unit = root->AddComponent<modes::TempleMonsterState>();
        unit->hudCosmicText = CosmicLabelTemplate();
        unit->dropParticle = Effect(*root, "DropParticle", 1);
        unit->cosmicReward = spec.cosmicReward;
        FinishSideModeUnit(*root, *unit, spec, false);
    }
}

void PlaceKing(engine::World& w, const SideModeUnitSpec& spec) {
    engine::World::Batch batch(w);
    Object* root = SideModeBody(w, spec, spec.positions.front());
    auto* boss = root->AddComponent<modes::TempleBossState>();
    boss->hudBlueRuby = BlueRubyLabelTemplate();
    boss->blueParticle = Effect(*root, "BlueParticle", 1);
    boss->blueRubyReward = spec.blueRubyReward;
    FinishSideModeUnit(*root, *boss, spec, true);
}

// A restart would put every unit back without counting an entry: the day's five entries are
// spent through the lobby's panel only, so the HUD's restarts are switched off here.
void LockRestarts(battle::InGameUIManager& hud) {
    if (Object* quick = hud.quickRestart.Get())
        if (auto* button = quick->GetComponent<engine::Button>()) button->interactable = false;
    if (Object* gameOver = hud.gameoverUI.Get())
        if (engine::Transform* restart = gameOver->transform().Find("RestartButton"))
            if (auto* button = restart->object().GetComponent<engine::Button>()) button->interactable = false;
}

void Build(engine::World& w) {
    engine::Transform& canvas = BuildSideModeField(
        w, "temple", &SideModeTable::temple,
        [&](const SideModeArena& arena) {
            for (const SideModeUnitSpec& kind : arena.monsters) PlaceGolems(w, kind);
            PlaceKing(w, arena.boss);
        },
        "Restart");
    LockRestarts(BattleHudOf(canvas));
    BuildPowerSaving(w, canvas);
}

QX_SCENE(kTemple, "temple", Build);

}  // namespace

}  // namespace scenes
