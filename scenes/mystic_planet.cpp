// The mystic planet (build index 14): the battle field with the table's monsters and boss placed
// on it, scaled by the chosen level when they start, the 20-minute countdown on the HUD and the
// mode's own game-over panel with the restart cost.
#include "battle/in_game_ui_manager.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "modes/mystic_multiple.h"
#include "modes/mystic_timer.h"
#include "modes/mystic_units.h"
#include "scenes/battle_units.h"
#include "scenes/crate_templates.h"
#include "scenes/lobby/progress_widgets.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/side_mode_table.h"
#include "scenes/side_mode_units.h"
#include "scenes/stage_scene.h"
#include "scenes/unit_parts.h"
#include "state/open_scene.h"

namespace scenes {

namespace {

using engine::Object;
using namespace progress;

void PlaceMonsters(engine::World& w, const SideModeUnitSpec& spec) {
    for (const engine::Vector3& at : spec.positions) {
        engine::World::Batch batch(w);
        Object* root = SideModeBody(w, spec, at);
        auto* unit = root->AddComponent<modes::MysticMonsterState>();
        unit->hudCosmicText = CosmicLabelTemplate();
        unit->dropParticle = Effect(*root, "DropParticle", 1);
        unit->reward = spec.reward;
        unit->cosmicPercent = spec.cosmicPercent;
        unit->rubyCrate = CrateTemplate(CrateKind::Ruby);
        FinishSideModeUnit(*root, *unit, spec, false);
    }
}

void PlaceBoss(engine::World& w, const SideModeUnitSpec& spec) {
    engine::World::Batch batch(w);
    Object* root = SideModeBody(w, spec, spec.positions.front());
    auto* boss = root->AddComponent<modes::MysticBossState>();
    boss->hudCosmicText = CosmicLabelTemplate();
    boss->rubyText = RubyLabelTemplate();
    boss->dropParticle = Effect(*root, "DropParticle", 1);
    boss->rubyDropParticle = Effect(*root, "RubyDropParticle", 1);
    boss->reward = spec.reward;
    boss->cosmicPercent = spec.cosmicPercent;
    FinishSideModeUnit(*root, *boss, spec, true);
}

// The countdown and its caption, and the panel the limit ends the run with: the restart cost,
// the restart and the way back to the lobby. While it is shown the HUD's settings panel, which
// would set the game going again when closed, cannot be opened.
void BuildTimeLimit(engine::World& w, engine::Transform& canvas, battle::InGameUIManager& hud) {
    Object* holder = Element(w, "MysticTimer", canvas);
    auto* timer = holder->AddComponent<modes::MysticTimer>();
    timer->timerText = AddText(w, "timerText", holder->transform(), "제한 시간");
    timer->mysticTimerUI = AddText(w, "mysticTimerUI", holder->transform(), "20 : 00");

    Object* gameOver = HiddenPanel(w, "mysticGameOverUI", canvas);
    AddText(w, "Title", gameOver->transform(), "Game Over");
    Object* restart = Element(w, "MysticMultiple", gameOver->transform());
    restart->AddComponent<modes::MysticMultiple>()->restartStoneText =
        AddText(w, "restartStoneText", restart->transform(), "");
    AddButton(w, "RestartButton", restart->transform())->onClick.AddBinding(hud, "MysticRestart");
    engine::Button* lobby = AddButton(w, "LobbyButton", gameOver->transform());
    auto* open = lobby->object().AddComponent<state::OpenScene>();
    open->index = kLobby;
    lobby->onClick.AddBinding(*open, "LoadScene");

    auto* block = gameOver->AddComponent<modes::BlockWhileShown>();
    if (engine::Transform* settings = hud.transform().Find("SettingButton"))
        if (auto* button = settings->object().GetComponent<engine::Button>()) block->blocked.push_back(button);
    timer->mysticGameOverUI = gameOver;
}

void Build(engine::World& w) {
    engine::Transform& canvas = BuildSideModeField(
        w, "mystic planet", &SideModeTable::mystic,
        [&](const SideModeArena& arena) {
            for (const SideModeUnitSpec& kind : arena.monsters) PlaceMonsters(w, kind);
            PlaceBoss(w, arena.boss);
        },
        "MysticRestart");
    BuildTimeLimit(w, canvas, BattleHudOf(canvas));
    BuildPowerSaving(w, canvas);
}

QX_SCENE(kMysticPlanet, "mystic", Build);

}  // namespace

}  // namespace scenes
