/*
 * Builds the fighters of the battle scenes and what they rely on: the soldier, monsters, a boss,
 * spawners, effect pools and damage numbers. Monsters are recipes that a spawner receives as a
 * template, while the soldier and the boss are made directly in the world inside a World::Batch.
 * Monster and boss share three steps, EnemyBody, FillEnemyParts and ArmEnemy, which run in that
 * order with the state component added after the first. Fixed templates, clips and animator graphs
 * are function-local statics, made on first use and shared from then on.
 */
#include "scenes/battle_units.h"

#include <memory>

#include "battle/attack.h"
#include "battle/boss_monster_state.h"
#include "battle/damage_text.h"
#include "battle/damage_text_manager.h"
#include "battle/detector.h"
#include "battle/gun.h"
#include "battle/monster_attack.h"
#include "battle/monster_hp_bar.h"
#include "battle/monster_spawner.h"
#include "battle/monster_state.h"
#include "battle/particle_manager.h"
#include "battle/pickup_labels.h"
#include "battle/player_laser.h"
#include "battle/player_movement.h"
#include "battle/player_state.h"
#include "battle/small_effects.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/sphere_collider.h"
#include "engine/present/audio_source.h"
#include "engine/present/line_renderer.h"
#include "engine/present/particle_effect.h"
#include "engine/present/text_mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "scenes/unit_parts.h"
#include "scenes/crate_templates.h"

namespace scenes {

using engine::Object;
using engine::TemplateRef;
using engine::Vector3;

namespace {

const engine::AnimatorControllerRef& SoldierController() {
    static const engine::AnimatorControllerRef c = UnitController("Soldier");
    return c;
}
// The boss from CreateBoss uses this graph as well, since it also goes through EnemyBody.
const engine::AnimatorControllerRef& MonsterController() {
    static const engine::AnimatorControllerRef c = UnitController("Monster");
    return c;
}

// Takes the full height and puts the centre halfway up, so the body stands on the root's origin: a
// height of 2 gives a centre at 1.
void AddBody(Object& unit, float radius, float height) {
    auto* body = unit.AddComponent<engine::CapsuleCollider>();
    body->radius = radius;
    body->height = height;
    body->center = {0, height / 2, 0};
}

// What monsters and the boss share: the drop and death effects, labels and bar.
template <class Unit>
void FillEnemyParts(Object& root, Unit& unit) {
    // Created at a monster's height; CreateBoss raises it afterwards for its taller body.
    unit.hudPos = Child(root, "hudPos", {0, 2, 0});
    unit.hudCosmicText = CosmicLabelTemplate();
    unit.darkStoneText = StoneLabelTemplate();
    // A template, whereas the mech boss is handed a bar that already exists in the scene.
    unit.hpBarPrefab = HpBarTemplate();
    unit.dropParticle = Effect(root, "DropParticle", 1);
    unit.dropStoneParticle = Effect(root, "DropStoneParticle", 1);
    unit.ExplosionParticle = Effect(root, "ExplosionParticle", 1);
    // A static inside a function template exists once per Unit type, so monsters and bosses each
    // share a clip of their own under the same name.
    static const engine::AudioClipRef death = engine::MakeAudioClip("MonsterDie", 0.8f);
    unit.audioClip = death;
}

}  // namespace

// Has to run first: MonsterTemplate fetches the NavAgent added here and uses it without a null
// test.
void EnemyBody(Object& root, float speed) {
    root.SetTag("Monster");
    root.SetLayer(Layer("Monster"));
    root.AddComponent<engine::NavAgent>()->speed = speed;
    root.AddComponent<engine::Animator>(MonsterController());
    root.AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
}

// Runs after the state component has been added, so the detector and attack find the unit's
// numbers in place if they look for them.
void ArmEnemy(Object& root, MonsterSpec::Fighter fighter, float bodyRadius, float height) {
    root.AddComponent<battle::MonsterDetector>();
    AddBody(root, bodyRadius, height);
    using Fighter = MonsterSpec::Fighter;
    // There is no default case, so a new Fighter value would get a detector and a body but neither
    // attack nor movement until it is handled here.
    switch (fighter) {
        case Fighter::Melee:
            root.AddComponent<battle::MonsterAttack>();
            break;
        case Fighter::Ranged: {
            auto* a = root.AddComponent<battle::MonsterAttack>();
            // A ranged unit uses the same attack class as a melee one; this flag and the gun are
            // what set it apart. The shot clip is shared by all ranged units.
            a->isLongAttack = true;
            static const engine::AudioClipRef shot = engine::MakeAudioClip("MonsterShot", 0.3f);
            a->gun = AddGun(root, shot);
            break;
        }
        case Fighter::Wyvern: {
            auto* a = root.AddComponent<battle::WyvernAttack>();
            a->fireParticle = Effect(root, "FireBreath", 0.5f);
            break;
        }
        case Fighter::ChaseOnly:
            // Movement alone, with no attack component.
            root.AddComponent<battle::MonsterMovement>();
            break;
    }
}

// The spec is captured by value, so the template does not depend on the caller's copy and later
// edits to that copy have no effect. Each call makes a new template, so keep the result instead of
// asking again.
TemplateRef MonsterTemplate(const MonsterSpec& spec) {
    return engine::MakeTemplate(spec.name, [spec](Object& root) {
        EnemyBody(root, spec.speed);
        root.GetComponent<engine::NavAgent>()->stoppingDistance = 0;

        auto* unit = root.AddComponent<battle::MonsterState>();
        // The unit starts at full health, with HP set first and MaxHP copied from it.
        unit->MaxHP = unit->HP = spec.hp;
        unit->atk = spec.atk;
        unit->def = spec.def;
        unit->atkSpeed = spec.atkSpeed;
        unit->reach = spec.reach;
        unit->reward = spec.reward;
        unit->cosmicPercent = spec.cosmicPercent;
        unit->cosmicReward = spec.cosmicReward;
        unit->stonePercent = spec.stonePercent;
        unit->stoneReward = spec.stoneReward;
        unit->questIndex = spec.questIndex;
        unit->isHighLevel = spec.isHighLevel;
        unit->notRecycle = spec.notRecycle;
        unit->spawn2 = spec.spawn2;
        FillEnemyParts(root, *unit);

        ArmEnemy(root, spec.fighter, spec.bodyRadius, 2);
        // Zero or less adds no component, which leaves the unit with the plain atkSpeed from its
        // spec.
        if (spec.randomAtkSpeed > 0) root.AddComponent<battle::RandomAS>()->random = spec.randomAtkSpeed;
    });
}

// Kind 2 is a critical hit, 1 a normal one, and any other value, 0 included, a skill hit. The
// component and the template name are chosen by the same tests in two places, so a new kind must
// be added to both.
TemplateRef DamageNumberTemplate(std::uint8_t kind) {
    auto recipe = [kind](Object& root) {
        auto* text = root.AddComponent<engine::TextMesh>();
        if (kind == 2) {
            text->SetColor(engine::Color::FromBytes(255, 200, 0));
            root.AddComponent<battle::CriticalDmgText>();
        } else if (kind == 1) {
            // Normal numbers keep the text's default colour; the other two set their own.
            root.AddComponent<battle::DamageText>();
        } else {
            text->SetColor(engine::Color::FromBytes(120, 200, 255));
            root.AddComponent<battle::SkillDmgText>();
        }
    };
    const char* name = kind == 2 ? "CriDamageText" : (kind == 1 ? "DamageText" : "SkillDamageText");
    return engine::MakeTemplate(name, recipe);
}

TemplateRef BombBulletTemplate() {
    static const TemplateRef t = engine::MakeTemplate("BombBulletParticle", [](Object& root) {
        root.AddComponent<engine::ParticleEffect>()->SetDuration(1.5f);
        root.AddComponent<battle::BombBulletEnqueue>();
    });
    return t;
}

TemplateRef LaserBombTemplate() {
    static const TemplateRef t = engine::MakeTemplate("LaserBombParticle", [](Object& root) {
        root.AddComponent<engine::ParticleEffect>()->SetDuration(1.5f);
        root.AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
        // Made when the recipe first runs and shared by later runs, so copies do not each carry a
        // clip of their own.
        static const engine::AudioClipRef blast = engine::MakeAudioClip("SatelliteBlast", 1.2f);
        root.AddComponent<battle::PlayerLaser>()->ExplosionClip = blast;
    });
    return t;
}

TemplateRef HpBarTemplate() {
    static const TemplateRef t = engine::MakeTemplate("HPBar", [](Object& root) {
        root.AddComponent<engine::RectTransform>()->SetSizeDelta({80, 10});
        // The bar starts full at 1, and setting it without notification keeps the slider's
        // listeners from reacting to this initial value.
        root.AddComponent<engine::Slider>()->SetValueWithoutNotify(1);
        root.AddComponent<battle::MonsterHPBar>();
    });
    return t;
}

// This template and StoneLabelTemplate serve monsters, the boss and the mech alike, so a change of
// colour shows on all of them.
TemplateRef CosmicLabelTemplate() {
    static const TemplateRef t = engine::MakeTemplate("HudCosmicText", [](Object& root) {
        root.AddComponent<engine::TextMesh>()->SetColor(engine::Color::FromBytes(180, 120, 255));
        root.AddComponent<battle::CosmicText>();
    });
    return t;
}

TemplateRef StoneLabelTemplate() {
    static const TemplateRef t = engine::MakeTemplate("DarkStoneText", [](Object& root) {
        root.AddComponent<engine::TextMesh>()->SetColor(engine::Color::FromBytes(90, 255, 160));
        root.AddComponent<battle::DarkStoneText>();
    });
    return t;
}

// The order of the components matters here: the state goes on before the detector and the attack.
// The four follow points are read by fixed index, so the spec must supply them all.
Object* CreateSoldier(engine::World& world, const SoldierSpec& spec, Vector3 position) {
    engine::World::Batch batch(world);
    Object* root = world.CreateObject("Player");
    root->SetTag("Player");
    root->SetLayer(Layer("Player"));
    root->transform().SetPosition(position);
    root->AddComponent<engine::NavAgent>();
    root->AddComponent<engine::Animator>(SoldierController());

    // The soldier's start-up comes before the auto-fire's, which reads the assembled interval.
    auto* soldier = root->AddComponent<battle::PlayerState>();
    soldier->AirDrone = spec.AirDrone;
    soldier->TankDrone = spec.TankDrone;
    soldier->BomberDrone = spec.BomberDrone;
    soldier->MedicDrone = spec.MedicDrone;
    soldier->turretPrefab = spec.turretPrefab;
    Object* boost = Child(*root, "SpdParticle", {});
    boost->AddComponent<engine::ParticleEffect>()->SetLoop(true);
    boost->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    // Looping effect and sound share this child, so activating the one object starts the boost
    // display and deactivating it stops it.
    boost->SetActive(false);
    soldier->spdParticle = boost;

    root->AddComponent<battle::Detector>();
    auto* volume = root->AddComponent<engine::SphereCollider>();
    // A trigger detects without blocking, so the large sphere does not push units away. It is
    // centred 1 unit up, not at the feet.
    volume->isTrigger = true;
    volume->radius = spec.detectRadius;
    volume->center = {0, 1, 0};

    auto* attack = root->AddComponent<battle::Attack>();
    static const engine::AudioClipRef shot = engine::MakeAudioClip("RifleShot", 0.25f);
    attack->gun = AddGun(*root, shot);
    root->AddComponent<battle::PlayerMovement>();

    // The first name has no number, so each suffix is one more than its index: followPoints[1] is
    // "DroneMovePoint2". As children, the points move and turn with the soldier.
    Child(*root, "DroneMovePoint", spec.followPoints[0]);
    Child(*root, "DroneMovePoint2", spec.followPoints[1]);
    Child(*root, "DroneMovePoint3", spec.followPoints[2]);
    Child(*root, "DroneMovePoint4", spec.followPoints[3]);
    return root;
}

Object* CreateHpCanvas(engine::World& world) {
    engine::World::Batch batch(world);
    Object* o = world.CreateObject("HPCanvas");
    o->SetLayer(Layer("UI"));
    o->AddComponent<engine::RectTransform>();
    o->AddComponent<engine::Canvas>();
    return o;
}

Object* CreateEffectPools(engine::World& world) {
    engine::World::Batch batch(world);
    Object* o = world.CreateObject("ParticleManager");
    auto* pools = o->AddComponent<battle::ParticleManager>();
    // Assigned inside the batch's scope, as with the other pools, so the manager has its templates
    // when it starts.
    pools->bombBulletParticle = BombBulletTemplate();
    pools->laserBombParticle = LaserBombTemplate();
    return o;
}

Object* CreateDamageNumberPools(engine::World& world) {
    engine::World::Batch batch(world);
    Object* o = world.CreateObject("DamageTextManager");
    auto* pools = o->AddComponent<battle::DamageTextManager>();
    // These numbers must match the branches in DamageNumberTemplate; 3 gives the skill text
    // because it is neither 1 nor 2.
    pools->damageText = DamageNumberTemplate(1);
    pools->criDamageText = DamageNumberTemplate(2);
    pools->skillDamgeText = DamageNumberTemplate(3);
    return o;
}

// The spec's flag picks the spawner class and the object's name together. The rest is set through
// the common base, so both classes receive the same values.
Object* CreateSpawner(engine::World& world, const SpawnerSpec& spec, const TemplateRef& monster) {
    engine::World::Batch batch(world);
    Object* o = world.CreateObject(spec.second ? "MonsterSpawner2" : "MonsterSpawner");
    o->transform().SetPosition(spec.position);
    battle::SpawnerPool* spawner;
    if (spec.second)
        spawner = o->AddComponent<battle::MonsterSpawner2>();
    else
        spawner = o->AddComponent<battle::MonsterSpawner>();
    spawner->monster = monster;
    spawner->MaxSpawn = spec.maxSpawn;
    spawner->x = spec.x;
    spawner->z = spec.z;
    spawner->spawnSpeed = spec.spawnSpeed;
    return o;
}

// Reserves space in the soldier's detected list ahead of time, so that it need not grow in
// mid-fight. Without a soldier it does nothing, so call it after CreateSoldier.
void MakeRoomForCrowd(engine::World& world, std::size_t crowd) {
    if (auto* soldier = world.FindFirst<battle::PlayerState>()) soldier->detected.reserve(crowd);
}

// Makes one boss directly, not as a template. Unlike CreateBattleRoid, it leaves the object active
// and its body enabled.
Object* CreateBoss(engine::World& world, const BossSpec& spec, Vector3 position) {
    engine::World::Batch batch(world);
    Object* root = world.CreateObject(spec.name);
    root->transform().SetPosition(position);
    EnemyBody(*root, spec.speed);

    auto* boss = root->AddComponent<battle::BossMonsterState>();
    boss->type = 1;
    boss->MaxHP = boss->HP = spec.hp;
    boss->atk = spec.atk;
    boss->def = spec.def;
    boss->atkSpeed = spec.atkSpeed;
    boss->reach = spec.reach;
    boss->reward = spec.reward;
    boss->cosmicPercent = spec.cosmicPercent;
    boss->cosmicReward = spec.cosmicReward;
    boss->stonePercent = spec.stonePercent;
    boss->stoneReward = spec.stoneReward;
    boss->cosmicBoxPercent = spec.cosmicBoxPercent;
    boss->cosmicCrate = CosmicCrateTemplate();
    boss->bossIndex = spec.bossIndex;
    boss->isHighLevel = spec.isHighLevel;
    FillEnemyParts(*root, *boss);
    // Must follow FillEnemyParts, which creates hudPos at 2. The body below is 3 high, so 3.5 puts
    // the labels half a unit above its top instead of inside it.
    boss->hudPos->transform().SetLocalPosition({0, 3.5f, 0});

    // The boss fights as a melee unit whatever its spec; only the body radius is taken from there,
    // while the height is fixed at 3.
    ArmEnemy(*root, MonsterSpec::Fighter::Melee, spec.bodyRadius, 3);
    return root;
}

}  // namespace scenes
