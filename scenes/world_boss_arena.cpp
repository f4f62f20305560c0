/*
 * Builds the scene of a world boss on top of the ordinary battle field. The arena's measures are
 * laid over a copy of the stage table, BuildBattleField makes the field and calls back for the
 * units, and the boss bar, start text and start zone follow. The arena controller is wired last,
 * because it needs the texts, the bar and the HUD's buttons to exist. The remaining functions are
 * pieces shared by boss builders, and a bare scene for when there is no table.
 */
#include "scenes/world_boss_arena.h"

#include <algorithm>

#include "battle/game_manager.h"
#include "battle/in_game_ui_manager.h"
#include "bosses/world_boss_manager.h"
#include "engine/core/world.h"
#include "engine/log.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/present/audio_source.h"
#include "engine/present/particle_effect.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "scenes/run_services.h"
#include "scenes/stage_scene.h"
#include "scenes/stage_table.h"
#include "scenes/texts/screen_texts.h"
#include "scenes/ui_element.h"
#include "scenes/unit_parts.h"
#include "scenes/world_boss_table.h"
#include "state/data_manager.h"

namespace scenes {

namespace {

using engine::Object;

// The soldier's body in the arenas: a solid capsule tagged "Player" on the layer "PlayerChild",
// which the bosses' blasts and homing bombs look for (its detection volume is a wide trigger).
void AddSoldierBody(engine::World& w, Object& player) {
    Object* body = w.CreateObject("PlayerBody", &player.transform());
    body->SetTag("Player");
    body->SetLayer(Layer("PlayerChild"));
    auto* capsule = body->AddComponent<engine::CapsuleCollider>();
    // Centred one unit up with height 2, the capsule reaches from 0 to 2 above the soldier's
    // origin, so it stands on the ground rather than half in it.
    capsule->radius = 0.5f;
    capsule->height = 2;
    capsule->center = {0, 1, 0};
}

Object* BuildBossHpBar(engine::World& w, engine::Transform& canvas) {
    Object* bar = UiElement(w, canvas, "bossHpBar", {0, 460}, {900, 40});
    Object* slider = UiElement(w, bar->transform(), "Slider", {0, 0}, {900, 40});
    // Starts full, and without notifying, so no listener takes the initial value for a change in
    // health.
    slider->AddComponent<engine::Slider>()->SetValueWithoutNotify(1);
    UiElement(w, slider->transform(), "fill", {0, 0}, {900, 40})->AddComponent<engine::Image>();
    bar->SetActive(false);
    return bar;
}

}  // namespace

WorldBossArenaParts BuildWorldBossArena(engine::World& w, const WorldBossArenaSpec& spec, const char* restart,
                                        const std::function<void()>& units,
                                        const std::function<bosses::WorldBossArena*(Object& zone)>& addArena) {
    // The squad and its detection come from the stages' table; the floor and the start from the arena's.
    StageTable field = CurrentStageTable() ? *CurrentStageTable() : StageTable{};
    // Only the floor's edges and the soldier's start are replaced. `field` is a copy, so the
    // installed stage table keeps its own values, and with no table installed the defaults of
    // StageTable serve.
    field.minX = spec.minX;
    field.maxX = spec.maxX;
    field.minZ = spec.minZ;
    field.maxZ = spec.maxZ;
    field.soldierPosition = spec.soldierPosition;

    WorldBossArenaParts parts;
    engine::Transform& canvas = BuildBattleField(
        w, field, spec.cameraHeight, spec.cameraDistance,
        [&] {
            // The soldier is looked up inside the callback, at the point of the build where units
            // are made. If it is not found, parts.player stays null and no body is added. The
            // boss's own `units` run after that, so they can already find "PlayerBody".
            parts.player = w.FindByName("Player");
            if (parts.player) AddSoldierBody(w, *parts.player);
            if (units) units();
        },
        restart);
    BuildPowerSaving(w, canvas);
    parts.canvas = &canvas;
    parts.bossHpBar = BuildBossHpBar(w, canvas);
    AttachBattleTexts(w, canvas);
    engine::Text* startText = UiElement(w, canvas, "startText", {0, 200}, {300, 200})->AddComponent<engine::Text>();
    startText->object().SetActive(false);

    Object* zone = w.CreateObject("StartZone");
    zone->transform().SetPosition(spec.startZone);
    auto* trigger = zone->AddComponent<engine::SphereCollider>();
    // As a trigger the sphere detects the soldier without blocking its way.
    trigger->isTrigger = true;
    trigger->radius = spec.startZoneRadius;
    auto* music = zone->AddComponent<engine::AudioSource>();
    // The source is silent when the scene opens; whoever starts the music must play it.
    music->SetPlayOnAwake(false);
    music->SetLoop(true);
    bosses::WorldBossArena* arena = addArena ? addArena(*zone) : nullptr;
    parts.arena = arena;
    // Without a controller there is nothing to wire. The caller still gets the canvas, the player
    // and the hidden bar, with parts.arena null.
    if (!arena) return parts;
    // Made once and shared by each arena built during the run.
    static const engine::AudioClipRef kMusic = engine::MakeAudioClip("WorldBossBGM", 180);
    arena->audioClip = kMusic;
    arena->startText = startText;
    arena->bossHpBar = parts.bossHpBar;
    // Each step of the search is checked, so a HUD that lacks a panel or a button leaves that
    // restart button unset instead of stopping the build.
    if (battle::InGameUIManager* hud = w.FindFirst<battle::InGameUIManager>()) {
        if (Object* quick = hud->quickRestart.Get()) arena->restartBtn1 = quick->GetComponent<engine::Button>();
        if (Object* over = hud->gameoverUI.Get())
            if (engine::Transform* button = over->transform().Find("RestartButton"))
                arena->restartBtn2 = button->object().GetComponent<engine::Button>();
    }
    return parts;
}

// The bar is returned hidden, like the boss bar, but its slider gets no fill image and keeps its
// default value. Slider and text are both direct children of the bar, so hiding the bar hides
// both.
Object* BuildShieldBar(engine::World& w, engine::Transform& canvas) {
    Object* bar = UiElement(w, canvas, "shieldSliderObject", {0, 410}, {900, 30});
    UiElement(w, bar->transform(), "Slider", {0, 0}, {900, 30})->AddComponent<engine::Slider>();
    UiElement(w, bar->transform(), "shieldText", {0, 0}, {300, 30})->AddComponent<engine::Text>();
    bar->SetActive(false);
    return bar;
}

void TagIfListed(Object& root, const std::vector<std::string>& listed) {
    // The whole name must match. A root that is not listed keeps the tag it had.
    if (std::find(listed.begin(), listed.end(), root.Name()) != listed.end()) root.SetTag("EnemyBomb");
}

Object* BurstChild(Object& root, const char* name) {
    Object* o = Child(root, name, {});
    // Not played on awake, or the effect would go off as soon as the projectile appeared instead
    // of when it is asked for.
    o->AddComponent<engine::ParticleEffect>()->SetPlayOnAwake(false);
    return o;
}

// Logs the reason first, then adds the run services and the two managers. No field, squad or HUD
// is made, so code that runs in this scene must cope with their absence.
void BuildBareArena(engine::World& w) {
    engine::LogError(w.ActiveSceneName() + ": no world boss table; the arena is empty");
    EnsureRunServices(w);
    w.CreateObject("DataManager")->AddComponent<state::DataManager>();
    w.CreateObject("GameManager")->AddComponent<battle::GameManager>();
}

}  // namespace scenes
