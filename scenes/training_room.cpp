#include "scenes/training_room.h"

#include "battle/training_targets.h"
#include "engine/core/world.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/layers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/battle_units.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/stage_scene.h"
#include "scenes/stage_table.h"
#include "scenes/texts/screen_texts.h"

namespace scenes {

namespace {

using engine::Object;

int Layer(const char* name) {
    const int layer = engine::LayerMask::NameToLayer(name);
    return layer < 0 ? 0 : layer;
}

Object* Target(engine::World& w, const char* name, const char* tag, engine::Vector3 at) {
    Object* o = w.CreateObject(name);
    o->SetTag(tag);
    o->SetLayer(Layer(tag));
    o->transform().SetPosition(at);
    auto* body = o->AddComponent<engine::CapsuleCollider>();
    body->radius = 0.6f;
    body->height = 2;
    body->center = {0, 1, 0};
    return o;
}

engine::Text* HudText(engine::World& w, engine::Transform& canvas, const char* name, engine::Vector2 at) {
    Object* o = w.CreateObject(name, &canvas);
    auto* r = o->AddComponent<engine::RectTransform>();
    r->SetSizeDelta({600, 60});
    r->SetAnchoredPosition(at);
    return o->AddComponent<engine::Text>();
}

}  // namespace

void BuildTrainingRoom(engine::World& w, const StageTable& table) {
    const TrainingRoomSpec& room = table.trainingRoom;
    battle::DPSBotState* dummy = nullptr;
    engine::Transform& canvas = BuildBattleField(w, table, room.cameraHeight, room.cameraDistance, [&] {
        engine::World::Batch batch(w);
        Object* bot = Target(w, "DPSBot", "Monster", room.dummyPosition);
        dummy = bot->AddComponent<battle::DPSBotState>();
        // It never loses hit points; above 0 it stays in every targeting list.
        dummy->MaxHP = dummy->HP = 1;
        Object* point = w.CreateObject("hudPos", &bot->transform());
        point->transform().SetLocalPosition({0, 2.5f, 0});
        dummy->hudPos = point;

        Object* bunny = Target(w, "Bunny", "Player", room.healTargetPosition);
        bunny->AddComponent<battle::BunnyState>()->hpBarPrefab = HpBarTemplate();
    });
    // The healing drone picks a unit only while it lists exactly one, and holds it as long as it
    // lists any: with the soldier listed from the drone's first step the target would never be
    // healed. Nothing hurts the soldier here, so in this room it is not a unit the drone heals,
    // and the target stands within the drone's volume while the soldier stands at its start.
    if (Object* soldier = w.FindByName("Player")) soldier->SetTag("Trainee");
    dummy->dpsText = HudText(w, canvas, "dpsText", {0, 380});
    dummy->highText = HudText(w, canvas, "highText", {0, 320});
    BuildPowerSaving(w, canvas);
    AttachBattleTexts(w, canvas);
    AttachTrainingRoomTexts(w, canvas);
}

namespace {

void Build(engine::World& w) {
    // Without a stage table the room stands on the default arena.
    static const StageTable kDefaults;
    const StageTable* table = CurrentStageTable();
    BuildTrainingRoom(w, table ? *table : kDefaults);
}

QX_SCENE(kTrainingRoom, "trainning", Build);

}  // namespace

}  // namespace scenes
