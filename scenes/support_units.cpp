/*
 * Reads the support units' scene values from JSON, holds the installed table and turns it into
 * templates for the drones, the turret and the bomb. A template keeps its own copy of the values
 * it needs and puts the components on a root object when a unit is built. AddSupportUnits hands
 * the unit templates to the soldier's spec, so it has to run before the soldier is created, while
 * the bomb template goes to a separate spawner. Installing another table therefore affects
 * templates made afterwards, not those already handed out.
 */
#include "scenes/support_units.h"

#include "battle/bomb.h"
#include "battle/detector.h"
#include "battle/drone_attack.h"
#include "battle/drone_movement.h"
#include "battle/drone_state.h"
#include "battle/gun.h"
#include "battle/medic.h"
#include "battle/turret.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/present/audio_source.h"
#include "engine/present/line_renderer.h"
#include "engine/present/particle_effect.h"
#include "engine/present/renderer.h"
#include "scenes/battle_units.h"
#include "scenes/table_reader.h"
#include "scenes/unit_parts.h"

namespace scenes {

using engine::Object;
using engine::TemplateRef;

namespace {

CombatDroneSpec ReadCombatDrone(TableReader r) {
    CombatDroneSpec d;
    d.agentSpeed = r.Float("agentSpeed", 0, 100);
    d.detectRadius = r.Float("detectRadius", 0.1f, 200);
    d.followPoint = r.Point("followPoint");
    return d;
}

std::optional<SupportUnitTable>& Installed() {
    static std::optional<SupportUnitTable> table;
    return table;
}

// The root every support unit shares: tagged "Drone" (the game-over step switches such units
// off), on the soldier's side of the layers, so no blast aimed at monsters finds it.
Object& DroneRoot(Object& root) {
    root.SetTag("Drone");
    root.SetLayer(Layer("PlayerChild"));
    return root;
}

// Pairs the detector with its sphere on the same object. The sphere is a trigger, so a volume many
// units wide senses others without acting as a solid body.
void AddDetectionVolume(Object& unit, float radius) {
    unit.AddComponent<battle::AIDetector>();
    auto* volume = unit.AddComponent<engine::SphereCollider>();
    volume->isTrigger = true;
    volume->radius = radius;
}

void AddFollowAgent(Object& unit, float speed) {
    auto* agent = unit.AddComponent<engine::NavAgent>();
    agent->speed = speed;
    // The agent may halt half a unit short of its goal, so it need not reach the exact point.
    agent->stoppingDistance = 0.5f;
}

// The clip is made on the first call and shared by every air drone built after that.
const engine::AudioClipRef& DroneShot() {
    static const engine::AudioClipRef clip = engine::MakeAudioClip("DroneShot", 0.2f);
    return clip;
}

}  // namespace

std::optional<SupportUnitTable> ParseSupportUnitTable(std::string_view json, std::string& error) {
    error.clear();
    auto doc = engine::ParseJson(json);
    if (!doc || !doc->is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    SupportUnitTable t;
    TableReader top(*doc, "support_units.json", error);
    t.airDrone = ReadCombatDrone(top.Sub("airDrone"));
    t.tankDrone = ReadCombatDrone(top.Sub("tankDrone"));
    // Kept in a variable because two reads need it: ReadCombatDrone takes the common fields from a
    // copy, and the release point comes from the same JSON object.
    TableReader bomber = top.Sub("bomber");
    t.bomber = ReadCombatDrone(bomber);
    t.bombPos = bomber.Point("bombPos");
    TableReader medic = top.Sub("medic");
    t.medicRadius = medic.Float("volumeRadius", 0.1f, 200);
    t.medicHeight = medic.Float("volumeHeight", 0, 400);
    t.medicFollowPoint = medic.Point("followPoint");
    t.turretDetectRadius = top.Sub("turret").Float("detectRadius", 0.1f, 200);
    t.bombExplosionSeconds = top.Sub("bomb").Float("explosionSeconds", 0, 10);
    // One test at the end is enough. Fields read after a failure may hold anything usable or not,
    // but they are dropped together with `t`.
    if (!error.empty()) return std::nullopt;
    return t;
}

bool LoadSupportUnitTableFile(const std::filesystem::path& path) {
    auto table = LoadTableFile(path, "support unit table", &ParseSupportUnitTable);
    // A failed load returns before the installed table is touched, so the earlier one stays in
    // use.
    if (!table) return false;
    Installed() = std::move(table);
    return true;
}

const SupportUnitTable* CurrentSupportUnitTable() {
    // Null means no table is installed. Otherwise the pointer leads into the installed table and
    // must not be kept across another install.
    return Installed() ? &*Installed() : nullptr;
}

void InstallSupportUnitTable(std::optional<SupportUnitTable> table) {
    Installed() = std::move(table);
}

TemplateRef AirDroneTemplate(const SupportUnitTable& table) {
    // Copied, and captured by value below, because the template builds its units later, when
    // `table` may be gone or replaced.
    const CombatDroneSpec spec = table.airDrone;
    return engine::MakeTemplate("AirDrone", [spec](Object& root) {
        DroneRoot(root);
        AddFollowAgent(root, spec.agentSpeed);
        root.AddComponent<battle::AirDroneState>();
        AddDetectionVolume(root, spec.detectRadius);
        auto* attack = root.AddComponent<battle::DroneAttack>();
        attack->gun = AddGun(root, DroneShot(), {0, 0, 0.4f});
        root.AddComponent<battle::DroneMovement>();
    });
}

TemplateRef TankDroneTemplate(const SupportUnitTable& table) {
    const CombatDroneSpec spec = table.tankDrone;
    return engine::MakeTemplate("TankDrone", [spec](Object& root) {
        DroneRoot(root);
        AddFollowAgent(root, spec.agentSpeed);
        root.AddComponent<battle::TankDroneState>();
        AddDetectionVolume(root, spec.detectRadius);
        root.AddComponent<battle::DroneMovement>();
        // The gun turns on its own head above the chassis.
        Object* head = Child(root, "Turret", {0, 0.8f, 0});
        // The attack and its gun go on the head and not on the root, so that they turn with it.
        // Offsets add up: 0.8 for the head and 0.2 for the gun put the gun 1 above the root.
        auto* attack = head->AddComponent<battle::TankAttack>();
        static const engine::AudioClipRef cannon = engine::MakeAudioClip("TankShot", 0.4f);
        attack->gun = AddGun(*head, cannon, {0, 0.2f, 0.8f});
    });
}

TemplateRef BomberTemplate(const SupportUnitTable& table) {
    const CombatDroneSpec spec = table.bomber;
    const engine::Vector3 release = table.bombPos;
    return engine::MakeTemplate("BomberDrone", [spec, release](Object& root) {
        DroneRoot(root);
        AddFollowAgent(root, spec.agentSpeed);
        root.AddComponent<battle::BomberState>();
        AddDetectionVolume(root, spec.detectRadius);
        root.AddComponent<battle::DroneMovement>();
        Object* bay = Child(root, "BombDrone", {});
        auto* attack = bay->AddComponent<battle::BombDroneAttack>();
        // The bay has no offset of its own, so `release` also counts from the drone: the default
        // (0, -0.5, 0.5) lies half a unit below it and half a unit along z.
        attack->bombPos = Child(*bay, "bombPos", release);
    });
}

TemplateRef MedicTemplate(const SupportUnitTable& table) {
    const float radius = table.medicRadius;
    const float height = table.medicHeight;
    return engine::MakeTemplate("MedicDrone", [radius, height](Object& root) {
        DroneRoot(root);
        // AddFollowAgent is not used here because the table has no speed for this unit; only the
        // same stopping distance is set.
        root.AddComponent<engine::NavAgent>()->stoppingDistance = 0.5f;
        root.AddComponent<battle::MedicState>();
        // A capsule instead of the sphere of AddDetectionVolume, since this volume has a radius
        // and a height of its own. It works with MedicDetector, not with AIDetector.
        auto* volume = root.AddComponent<engine::CapsuleCollider>();
        volume->isTrigger = true;
        volume->radius = radius;
        volume->height = height;
        root.AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
        auto* detector = root.AddComponent<battle::MedicDetector>();
        // Static inside the builder: the clip is made with the first medic and reused by later
        // ones.
        static const engine::AudioClipRef found = engine::MakeAudioClip("MedicLink", 0.3f);
        detector->clip = found;

        auto* heal = root.AddComponent<battle::MedicHeal>();
        heal->linePosition = Child(root, "LinePosition", {0, -0.2f, 0.3f});
        auto* beam = root.AddComponent<engine::LineRenderer>();
        beam->SetWidths(0.15f, 0.15f);
        heal->lineRenderer = beam;
        engine::ParticleEffect* glow = Effect(root, "HealIntenseParticle", 1);
        // Looping lets the glow last as long as the healing does, beyond the effect's own length
        // of 1.
        glow->SetLoop(true);
        heal->healIntenseParticle = glow;
        static const engine::AudioClipRef intense = engine::MakeAudioClip("HealIntense", 1.2f);
        heal->intenseClip = intense;
        root.AddComponent<battle::MedicMovement>();
    });
}

TemplateRef TurretTemplate(const SupportUnitTable& table) {
    const float radius = table.turretDetectRadius;
    return engine::MakeTemplate("LaserTurret", [radius](Object& root) {
        // The turret shares the drones' tag and layer but gets no agent and no movement component,
        // so it stays where it is put.
        DroneRoot(root);
        root.AddComponent<battle::TurretState>();
        // Made with the first turret and shared by later ones; each turret still gets its own
        // Animator.
        static const engine::AnimatorControllerRef controller = UnitController("LaserTurret");
        root.AddComponent<engine::Animator>(controller);
        AddDetectionVolume(root, radius);
        auto* attack = root.AddComponent<battle::TurretAttack>();
        static const engine::AudioClipRef laser = engine::MakeAudioClip("TurretLaser", 0.3f);
        attack->gun = AddGun(root, laser, {0, 1.5f, 0.6f});
    });
}

TemplateRef BombTemplate(const SupportUnitTable& table) {
    const float blast = table.bombExplosionSeconds;
    // DroneRoot is not called, so the bomb has neither the "Drone" tag nor the "PlayerChild" layer
    // of the units.
    return engine::MakeTemplate("Bomb", [blast](Object& root) {
        root.AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
        auto* bomb = root.AddComponent<battle::Bomb>();
        Child(root, "BombMesh", {})->AddComponent<engine::MeshRenderer>();
        // The parser keeps this length between 0 and 10 seconds, with both ends allowed.
        bomb->expParticle = Effect(root, "ExplosionParticle", blast);
        static const engine::AudioClipRef boom = engine::MakeAudioClip("BombExplosion", 1.0f);
        bomb->ExplosionClip = boom;
    });
}

void AddSupportUnits(SoldierSpec& soldier, const SupportUnitTable& table) {
    soldier.AirDrone = AirDroneTemplate(table);
    soldier.TankDrone = TankDroneTemplate(table);
    soldier.BomberDrone = BomberTemplate(table);
    soldier.MedicDrone = MedicTemplate(table);
    soldier.turretPrefab = TurretTemplate(table);
    // The order is air drone, tank drone, bomber, medic, the same as the templates above. Keep the
    // two in step, or a unit follows another's point. The turret has no entry because it does not
    // follow.
    soldier.followPoints = {table.airDrone.followPoint, table.tankDrone.followPoint, table.bomber.followPoint,
                            table.medicFollowPoint};
}

Object* CreateBombSpawner(engine::World& world, const SupportUnitTable& table) {
    // Lives until the function returns, so creating the spawner and setting its `bomb` fall within
    // one batch.
    engine::World::Batch batch(world);
    Object* o = world.CreateObject("BombSpawner");
    o->AddComponent<battle::BombSpawner>()->bomb = BombTemplate(table);
    return o;
}

}  // namespace scenes
