/*
 * Assembles the battle scenes in code. The stage scenes registered at the end look their number up
 * in the installed stage table, and a found entry goes through BuildStageScene to
 * BuildBattleField. That makes the shared parts and calls back for the units after the soldier and
 * the pools exist but before the canvas does. The canvas it returns then gets the stage's extra
 * controls. Both the stage table and the support unit table are read while the scene is built, so
 * they have to be installed before it opens.
 */
#include "scenes/stage_scene.h"

#include <algorithm>

#include "battle/game_manager.h"
#include "battle/in_game_ui_manager.h"
#include "battle/pickup_labels.h"
#include "battle/screen_lock.h"
#include "battle/spawn_speed.h"
#include "engine/camera/camera.h"
#include "engine/camera/follow_camera.h"
#include "engine/core/world.h"
#include "engine/log.h"
#include "engine/nav/nav_area.h"
#include "engine/physics/ground_plane.h"
#include "engine/physics/layers.h"
#include "engine/present/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/battle_hud.h"
#include "scenes/run_services.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/stage_table.h"
#include "scenes/support_units.h"
#include "scenes/texts/screen_texts.h"
#include "state/data_manager.h"

namespace scenes {

namespace {

using engine::Object;

Object* UiElement(engine::World& w, engine::Transform& parent, const char* name, engine::Vector2 at,
                  engine::Vector2 size = {120, 60}) {
    Object* o = w.CreateObject(name, &parent);
    auto* r = o->AddComponent<engine::RectTransform>();
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(at);
    return o;
}

// The click is bound by method name. A method renamed on the target has to be renamed in the
// string here too, as the compiler does not connect the two.
engine::Button* UiButton(engine::World& w, engine::Transform& parent, const char* name, engine::Vector2 at,
                         engine::Behaviour& target, const char* method) {
    Object* o = UiElement(w, parent, name, at);
    o->AddComponent<engine::Image>();
    auto* b = o->AddComponent<engine::Button>();
    b->onClick.AddBinding(target, method);
    return b;
}

// The HUD's five-step control of how fast the spawners release monsters.
void BuildSpawnSpeedControl(engine::World& w, engine::Transform& canvas) {
    Object* root = UiElement(w, canvas, "SpawnSpeed", {-760, -300}, {300, 60});
    auto* control = root->AddComponent<battle::SpawnSpeed>();
    auto* text = UiElement(w, root->transform(), "SpawnSpeedText", {0, 0})->AddComponent<engine::Text>();
    text->text = "x1";
    control->SpawnSpeedText = engine::Handle<engine::Text>(text);
    UiButton(w, root->transform(), "PrevButton", {-110, 0}, *control, "PrevButton");
    UiButton(w, root->transform(), "NextButton", {110, 0}, *control, "NextButton");
    LockMovementWhileHeld(*root);
}

}  // namespace

void BuildPowerSaving(engine::World& w, engine::Transform& canvas) {
    Object* holder = w.CreateObject("ScreenLock", &canvas);
    // The component sits on its own holder and not on the overlay, so hiding the overlay does not
    // switch off the component that has to show it. Both buttons call the same LockScreen, which
    // therefore has to serve locking and unlocking.
    auto* lock = holder->AddComponent<battle::ScreenLock>();
    LockMovementWhileHeld(UiButton(w, canvas, "LockButton", {860, 60}, *lock, "LockScreen")->object());
    // The size equals the reference resolution BuildBattleField gives the canvas. Change the two
    // together, or the black image no longer matches the screen.
    Object* screen = UiElement(w, canvas, "PowerSavingScreen", {0, 0}, {1920, 1080});
    screen->AddComponent<engine::Image>()->color = {0, 0, 0, 1};
    UiButton(w, screen->transform(), "UnlockButton", {0, 0}, *lock, "LockScreen");
    screen->SetActive(false);
    lock->screen = engine::Handle<Object>(screen);
}

engine::Transform& BuildBattleField(engine::World& w, const StageTable& table, float cameraHeight,
                                    float cameraDistance, const std::function<void()>& units,
                                    const char* restart) {
    EnsureRunServices(w);

    w.CreateObject("DataManager")->AddComponent<state::DataManager>();
    Object* managers = w.CreateObject("GameManager");
    managers->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    managers->AddComponent<battle::GameManager>()->clip = engine::MakeAudioClip("ButtonClick", 0.1f);

    Object* ground = w.CreateObject("Ground");
    ground->SetLayer(engine::LayerMask::NameToLayer("Environment"));
    ground->AddComponent<engine::GroundPlane>();
    auto* area = ground->AddComponent<engine::NavArea>();
    // ParseStageTable refuses bounds whose minimum is not below the maximum, so a parsed table
    // gives a floor with some area.
    area->minX = table.minX;
    area->maxX = table.maxX;
    area->minZ = table.minZ;
    area->maxZ = table.maxZ;

    SoldierSpec soldier;
    soldier.detectRadius = table.detectRadius;
    // May be null. The soldier is then made without unit templates and the bomb spawner further
    // down is left out, so both tests of `support` belong together.
    const SupportUnitTable* support = CurrentSupportUnitTable();
    if (support)
        AddSupportUnits(soldier, *support);
    else
        engine::LogWarning("scene " + w.ActiveSceneName() +
                           ": no support unit table; the soldier fights without support units");
    // The spec has to be filled before this call, templates included, and the camera below needs
    // the finished soldier as its target.
    Object* player = CreateSoldier(w, soldier, table.soldierPosition);

    Object* cam = w.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    auto* follow = cam->AddComponent<engine::FollowCamera>();
    follow->target = engine::Handle<Object>(player);
    follow->height = cameraHeight;
    follow->distance = cameraDistance;
    // Called by hand once target, height and distance are set, as it works from these three.
    follow->Follow();

    CreateHpCanvas(w);
    CreateEffectPools(w);
    CreateDamageNumberPools(w);
    if (support) CreateBombSpawner(w, *support);
    // An empty function is allowed and leaves the field with the soldier alone.
    if (units) units();

    Object* canvas = w.CreateObject("Canvas");
    canvas->SetLayer(engine::LayerMask::NameToLayer("UI"));
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>()->referenceResolution = {1920, 1080};
    BuildBattleHud(w, canvas->transform(), restart);
    return canvas->transform();
}

void BuildStageScene(engine::World& w, const StageTable& table, const StageSpec& stage) {
    // The lambda captures by reference. This holds because BuildBattleField calls it before
    // returning; it must not be kept for later.
    engine::Transform& canvas = BuildBattleField(w, table, stage.cameraHeight, stage.cameraDistance, [&] {
        // Adds up the bosses and the maxSpawn of each spawner: two bosses with spawners of 30 and
        // 20 make room for 52.
        std::size_t crowd = stage.bossPositions.size();
        for (const StageSpawner& s : stage.spawners) {
            CreateSpawner(w, s.spawner, MonsterTemplate(s.monster));
            // A negative maxSpawn would become a huge number in the cast to std::size_t, so it is
            // raised to 0 first.
            crowd += static_cast<std::size_t>(std::max(s.spawner.maxSpawn, 0));
        }
        for (const engine::Vector3& at : stage.bossPositions) CreateBoss(w, stage.boss, at);
        MakeRoomForCrowd(w, crowd);
        // A label of each kind the monsters pay, so that their first payout makes none.
        battle::PrepareLabel(w, CosmicLabelTemplate());
        battle::PrepareLabel(w, StoneLabelTemplate());
    });
    BuildSpawnSpeedControl(w, canvas);
    BuildPowerSaving(w, canvas);
    AttachBattleTexts(w, canvas);
}

namespace {

// A stage without a table entry still opens (its HUD and bookkeeping work) but holds nothing
// to fight; the reason is in the log.
void BuildStage(engine::World& w, int stage) {
    const StageTable* table = CurrentStageTable();
    // No table and no entry for this stage both end as a null spec, so one branch handles the two
    // cases.
    const StageSpec* spec = table ? table->Find(stage) : nullptr;
    if (!spec) {
        engine::LogError("stage " + std::to_string(stage) + ": no stage table entry; the scene is empty");
        EnsureRunServices(w);
        w.CreateObject("DataManager")->AddComponent<state::DataManager>();
        w.CreateObject("GameManager")->AddComponent<battle::GameManager>();
        return;
    }
    BuildStageScene(w, *table, *spec);
}

// The number is pasted into the lambda's body as a literal, so the lambda needs no capture.
#define QX_STAGE(n) QX_SCENE(StageIndex(n), StageName(n), [](engine::World& w) { BuildStage(w, n); })
QX_STAGE(1);
QX_STAGE(2);
QX_STAGE(3);
QX_STAGE(4);
QX_STAGE(5);
QX_STAGE(6);
QX_STAGE(7);
QX_STAGE(8);
QX_STAGE(9);
QX_STAGE(10);
QX_STAGE(11);
QX_STAGE(12);
QX_STAGE(13);
QX_STAGE(14);
QX_STAGE(15);
QX_STAGE(16);
QX_STAGE(17);
QX_STAGE(18);
QX_STAGE(19);
// A further stage needs more than a line here: ReadStage accepts only the numbers 1 to 20.
QX_STAGE(20);
#undef QX_STAGE

}  // namespace

}  // namespace scenes
