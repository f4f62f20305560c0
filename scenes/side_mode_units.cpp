/*
 * Supplies the shared steps for building side-mode scenes and their units. BuildSideModeField lays
 * out the battle field and calls back to place the units when there is a table. For each unit,
 * SideModeBody makes the object, and FinishSideModeUnit then fills the SideModeUnit the caller
 * passes in and arms it.
 */
#include "scenes/side_mode_units.h"

#include "battle/in_game_ui_manager.h"
#include "engine/core/world.h"
#include "engine/log.h"
#include "engine/present/audio_clip.h"
#include "modes/side_mode_unit.h"
#include "scenes/battle_units.h"
#include "scenes/side_mode_table.h"
#include "scenes/stage_scene.h"
#include "scenes/stage_table.h"
#include "scenes/unit_parts.h"

namespace scenes {

engine::Transform& BuildSideModeField(engine::World& w, const char* what, SideModeArena SideModeTable::*arena,
                                      const std::function<void(const SideModeArena&)>& place,
                                      const char* restart) {
    static const StageTable kDefaultField;
    const StageTable* field = CurrentStageTable();
    const SideModeTable* table = CurrentSideModeTable();
    if (!table) engine::LogError(std::string(what) + ": no side-mode table; nothing to fight is placed");
    // The member pointer selects the mystic or the temple arena. Without a table the default arena
    // still supplies a camera height and distance of 10, so the field is built with no units.
    const SideModeArena chosen = table ? table->*arena : SideModeArena{};
    return BuildBattleField(
        w, field ? *field : kDefaultField, chosen.cameraHeight, chosen.cameraDistance,
        [&] {
            if (table) place(chosen);
        },
        restart);
}

battle::InGameUIManager& BattleHudOf(engine::Transform& canvas) {
    // The canvas must already have a child of this name carrying the component, since both results
    // are dereferenced directly.
    return *canvas.Find("InGameUIManager")->object().GetComponent<battle::InGameUIManager>();
}

engine::Object* SideModeBody(engine::World& world, const SideModeUnitSpec& spec, engine::Vector3 at) {
    engine::Object* root = world.CreateObject(spec.name);
    root->transform().SetPosition(at);
    EnemyBody(*root, spec.speed);
    return root;
}

void FinishSideModeUnit(engine::Object& root, modes::SideModeUnit& unit, const SideModeUnitSpec& spec, bool boss) {
    if (boss) unit.type = 1;
    // HP starts equal to MaxHP, so the unit begins at full health.
    unit.MaxHP = unit.HP = spec.hp;
    unit.atk = spec.atk;
    unit.def = spec.def;
    unit.atkSpeed = spec.atkSpeed;
    unit.reach = spec.reach;
    unit.hudPos = Child(root, "hudPos", {0, boss ? 3.5f : 2.0f, 0});
    unit.hpBarPrefab = HpBarTemplate();
    unit.ExplosionParticle = Effect(root, "ExplosionParticle", 1);
    // Static, so the units share one clip, made when the first of them is finished.
    static const engine::AudioClipRef death = engine::MakeAudioClip("MonsterDie", 0.8f);
    unit.audioClip = death;
    ArmEnemy(root, spec.fighter, spec.bodyRadius, boss ? 3 : 2);
}

}  // namespace scenes
