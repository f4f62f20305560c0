// The Command Ship's arena "boss": the shared arena start with the ship of each difficulty, its
// weapons, the creeping laser, the crate spot and the ship's projectile pools.
#include <algorithm>
#include <string>
#include <vector>

#include "bosses/boss_detector.h"
#include "bosses/star_ship_bomb_manager.h"
#include "bosses/star_ship_projectiles.h"
#include "bosses/star_ship_state.h"
#include "bosses/star_ship_weapons.h"
#include "bosses/world_boss_manager.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/present/audio_source.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "scenes/battle_units.h"
#include "scenes/crate_templates.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/ui_element.h"
#include "scenes/unit_parts.h"
#include "scenes/world_boss_arena.h"
#include "scenes/world_boss_table.h"

namespace scenes {

namespace {

using engine::Object;
using engine::TemplateRef;

// The projectile templates; those the table names carry the tag "EnemyBomb".
struct ShipProjectiles {
    // A trailing 2 marks the hard variant, built with isHardBomb set; the ultimate bomb has one
    // variant.
    TemplateRef lightBomb, lightBomb2, laserBomb, laserBomb2, ultimateBomb;
};

using Names = std::vector<std::string>;

// Returns templates, not objects: the code that puts colliders, sound and bomb components on a
// root sits in lambdas that take that root. The clips are static, so a later build of the arena
// reuses them.
ShipProjectiles MakeProjectiles(const Names& tagged) {
    static const engine::AudioClipRef kBurst = engine::MakeAudioClip("LightBombBurst", 1);
    static const engine::AudioClipRef kStrike = engine::MakeAudioClip("LaserStrike", 1);
    static const engine::AudioClipRef kBlast = engine::MakeAudioClip("UltimateBlast", 2);
    // The outer lambda only borrows the tag list, which is enough because it is called within this
    // function. The inner one copies the list, since the returned template outlives this call and
    // must not hang on to the caller's data.
    auto light = [&tagged](const char* name, bool hard) {
        return engine::MakeTemplate(name, [tagged, hard](Object& root) {
            TagIfListed(root, tagged);
            auto* trigger = root.AddComponent<engine::SphereCollider>();
            trigger->isTrigger = true;
            trigger->radius = 1.5f;
            root.AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
            auto* bomb = root.AddComponent<bosses::LightBomb>();
            bomb->isHardBomb = hard;
            bomb->ExplosionClip = kBurst;
            bomb->lightParticle = BurstChild(root, "lightParticle");
            bomb->bombParticle = BurstChild(root, "bombParticle");
        });
    };
    // Unlike the light bombs, these get no collider here, and their burst child is created without
    // being assigned to a field of the bomb.
    auto laser = [&tagged](const char* name, bool hard) {
        return engine::MakeTemplate(name, [tagged, hard](Object& root) {
            TagIfListed(root, tagged);
            root.AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
            auto* bomb = root.AddComponent<bosses::LaserBomb>();
            bomb->isHardBomb = hard;
            bomb->ExplosionClip = kStrike;
            BurstChild(root, "laserParticle");
        });
    };
    ShipProjectiles p;
    p.lightBomb = light("lightBomb", false);
    p.lightBomb2 = light("lightBomb2", true);
    p.laserBomb = laser("laserBomb", false);
    p.laserBomb2 = laser("laserBomb2", true);
    p.ultimateBomb = engine::MakeTemplate("ultimateBomb", [tagged](Object& root) {
        TagIfListed(root, tagged);
        root.AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
        auto* bomb = root.AddComponent<bosses::UltimateBomb>();
        bomb->ExplosionClip = kBlast;
        bomb->lightParticle = BurstChild(root, "lightParticle");
        bomb->bombParticle = BurstChild(root, "bombParticle");
    });
    return p;
}

// What the three ships share in the arena.
struct ShipScene {
    // Borrowed from the installed table, which is enough because the struct lives only while Build
    // runs. The shield bar and the laser go to difficulties 1 and 2 and the indicator to 2 alone;
    // the remaining objects go to all three ships.
    const CommandShipSpec& spec;
    Object* hpBar;
    Object* shieldBar;
    Object* crateSpot;
    Object* followLaser;
    Object* indicator;
};

// Builds one ship, switched off, and returns its root; the child with its detection volume comes
// back through `detector`. `difficulty` must be 0, 1 or 2, since it indexes the levels and
// kBossIndex without a check. The difficulty branches are ordinary run-time ifs, so each Ship type
// must have all the fields named here, such as shieldObject and blueRubyCrate, even where its
// branch is not taken.
template <class Ship>
Object* MakeShip(engine::World& w, const ShipScene& s, int difficulty, const char* name, Object*& detector) {
    static const engine::AudioClipRef kShot = engine::MakeAudioClip("ShipGun", 0.2f);
    static const engine::AudioClipRef kLaunch = engine::MakeAudioClip("LightBombLaunch", 0.6f);
    static const engine::AudioClipRef kUltimate = engine::MakeAudioClip("UltimateLaunch", 1.5f);
    static const engine::AudioClipRef kDeath = engine::MakeAudioClip("CommandShipDown", 3);
    static const engine::AudioClipRef kShieldOn = engine::MakeAudioClip("ShieldOn", 1);
    static const engine::AudioClipRef kShieldOff = engine::MakeAudioClip("ShieldOff", 1);
    // Indexed by difficulty, and not consecutive: 0 gives 101, 1 gives 102 and 2 gives 105.
    static constexpr std::int32_t kBossIndex[] = {101, 102, 105};
    const WorldBossLevel& level = s.spec.levels[static_cast<std::size_t>(difficulty)];

    Object* root = w.CreateObject(name);
    root->SetTag("Monster");
    root->SetLayer(Layer("Monster"));
    root->transform().SetPosition(s.spec.bossPosition);
    root->AddComponent<engine::NavAgent>()->speed = 0;
    root->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    auto* body = root->AddComponent<engine::CapsuleCollider>();
    body->radius = s.spec.bodyRadius;
    body->height = s.spec.bodyHeight;
    // Raised by half the height so that the body stands on the ship's origin instead of straddling
    // it: a height of 6 puts the centre at 3.
    body->center = {0, s.spec.bodyHeight / 2, 0};
    body->SetEnabled(false);  // armed after the countdown

    auto* ship = root->AddComponent<Ship>();
    ship->type = 1;
    // Both are set from the level so that the ship starts at full health.
    ship->MaxHP = ship->HP = level.hp;
    ship->atk = level.atk;
    ship->def = level.def;
    ship->atkSpeed = level.atkSpeed;
    ship->reach = level.reach;
    ship->reward = level.reward;
    ship->cosmicPercent = level.cosmicPercent;
    ship->cosmicReward = level.cosmicReward;
    ship->stonePercent = level.stonePercent;
    ship->stoneReward = level.stoneReward;
    ship->isHighLevel = level.isHighLevel;
    ship->bossIndex = kBossIndex[difficulty];
    // One unit above the top of the body, so a height of 6 puts the labels' point at 7.
    ship->hudPos = Child(*root, "hudPos", {0, s.spec.bodyHeight + 1, 0});
    ship->hudCosmicText = CosmicLabelTemplate();
    ship->darkStoneText = StoneLabelTemplate();
    ship->worldHPBar = s.hpBar;
    ship->dropParticle = Effect(*root, "DropParticle", 1);
    ship->dropStoneParticle = Effect(*root, "DropStoneParticle", 1);
    ship->ExplosionParticle = Effect(*root, "ExplosionParticle", 2);
    ship->audioClip = kDeath;
    ship->cosmicCrate = CosmicCrateTemplate();
    ship->cratePosition = s.crateSpot;
    // Both smokes start switched off, two units above the origin. The variable is reused, so each
    // must be stored in its field before the next is made.
    Object* smoke = Child(*root, "QuaterSmoke", {0, 2, 0});
    smoke->SetActive(false);
    ship->QuaterSmoke = smoke;
    smoke = Child(*root, "LowSmoke", {0, 2, 0});
    smoke->SetActive(false);
    ship->LowSmoke = smoke;
    // Crates by difficulty, on top of the cosmic crate that all ships get: 0 has Supply, 1 has
    // WorldBossRuby and Golden, 2 has WorldBossRuby, Golden3 and BlueRuby.
    if (difficulty == 0) {
        ship->crate = CrateTemplate(CrateKind::Supply);
    } else {
        ship->rubyCrate = CrateTemplate(CrateKind::WorldBossRuby);
        // Very Hard drops the general items, which only that golden crate holds.
        ship->goldCrate = CrateTemplate(difficulty == 1 ? CrateKind::Golden : CrateKind::Golden3);
        // The bar, like the laser below, is a single scene object held by both harder ships,
        // whereas each ship gets a shield child of its own.
        ship->shieldSliderObject = s.shieldBar;
        Object* shield = Child(*root, "shieldObject", {});
        shield->SetActive(false);
        ship->shieldObject = shield;
        ship->shieldOnAudio = kShieldOn;
        ship->shieldOffAudio = kShieldOff;
        ship->followLaser = s.followLaser;
    }
    if (difficulty == 2) ship->blueRubyCrate = CrateTemplate(CrateKind::BlueRuby);

    Object* gunMount = Child(*root, "StarShipGun", {0, 2, 0});
    auto* gun = gunMount->AddComponent<bosses::StarShipGun>();
    // The main gun fires at the level's pace; the turrets below take one pace from the table,
    // whatever the difficulty.
    gun->atkSpd = level.atkSpeed;
    gun->gun = AddGun(*gunMount, kShot, {0, 0, 0});
    // Incremented before use, so the mounts are named from StarShipRaser1 upwards in the table's
    // order.
    int n = 0;
    for (const engine::Vector3& at : s.spec.turrets) {
        Object* mount = Child(*root, ("StarShipRaser" + std::to_string(++n)).c_str(), at);
        auto* turret = mount->AddComponent<bosses::StarShipRaser>();
        turret->atkSpd = s.spec.turretAtkSpd;
        turret->gun = AddGun(*mount, kShot, {0, 0, 0});
    }

    auto* light = root->AddComponent<bosses::StarShipLightBomb>();
    light->lightBombPos = Child(*root, "lightBombPos", {0, s.spec.bodyHeight, 0});
    light->audioClip = kLaunch;
    root->AddComponent<bosses::StarShipRaserBomb>();
    // The ultimate belongs to difficulty 2 alone, so the other two ships have neither the
    // component nor its launch point.
    if (difficulty == 2) {
        auto* ultimate = root->AddComponent<bosses::StarShipUltimate>();
        ultimate->indicator = s.indicator;
        ultimate->ultimateBombPos = Child(*root, "ultimateBombPos", {0, 0, 0});
        ultimate->audioClip = kUltimate;
    }

    // Named after the ship, as in "commandShipCollider". Being a child, the detector moves with
    // the ship and stays inactive as long as the ship is.
    detector = Child(*root, (std::string(name) + "Collider").c_str(), {});
    auto* volume = detector->AddComponent<engine::CapsuleCollider>();
    volume->isTrigger = true;
    volume->radius = s.spec.detectRadius;
    // Derived from the radius so that the volume is as tall as it is wide: a radius of 30 gives a
    // height of 60.
    volume->height = 2 * s.spec.detectRadius;
    volume->SetEnabled(false);  // armed after the countdown
    detector->AddComponent<bosses::BossDetector>();

    root->SetActive(false);  // the arena shows the stored difficulty's ship
    return root;
}

// Made switched off at its start point with the player as its target. The caller makes one and
// hands it to the ships through ShipScene.
Object* CreepingLaser(engine::World& w, const CommandShipSpec& spec, Object* player) {
    Object* laser = w.CreateObject("followLaser");
    laser->transform().SetPosition(spec.followLaserStart);
    auto* trigger = laser->AddComponent<engine::CapsuleCollider>();
    trigger->isTrigger = true;
    trigger->radius = 1.5f;
    trigger->height = 4;
    // Half the height of 4, so the trigger rises from the laser's origin.
    trigger->center = {0, 2, 0};
    laser->AddComponent<bosses::FollowLaser>()->target = player;
    laser->SetActive(false);
    return laser;
}

// Falls back to the bare arena when no table is installed. Otherwise the shared arena builder gets
// two callbacks, one for the projectile pools and one for the manager; the ships come after it
// because they need the canvas, health bar and player it returns.
void Build(engine::World& w) {
    const WorldBossTable* table = CurrentWorldBossTable();
    if (!table) {
        BuildBareArena(w);
        return;
    }
    const CommandShipSpec& spec = table->commandShip;
    // Filled in by the second callback below. It stays null if that callback does not run, which
    // is why it is tested before the ships are made.
    bosses::WorldBossManager* arena = nullptr;
    const WorldBossArenaParts parts = BuildWorldBossArena(
        w, spec, "worldBoss1Restart",
        [&] {
            const ShipProjectiles p = MakeProjectiles(spec.enemyBombs);
            auto* pools = w.CreateObject("StarShipBombManager")->AddComponent<bosses::StarShipBombManager>();
            pools->lightBomb = p.lightBomb;
            pools->lightBomb2 = p.lightBomb2;
            pools->laserBomb = p.laserBomb;
            pools->laserBomb2 = p.laserBomb2;
            pools->ultimateBomb = p.ultimateBomb;
        },
        [&](Object& zone) -> bosses::WorldBossArena* {
            arena = zone.AddComponent<bosses::WorldBossManager>();
            return arena;
        });
    if (!arena) return;

    Object* crateSpot = w.CreateObject("cratePosition");
    crateSpot->transform().SetPosition(spec.cratePosition);
    Object* indicator = w.CreateObject("ultimateIndicator");
    indicator->transform().SetPosition(spec.bossPosition);
    indicator->SetActive(false);
    // The initialisers must follow ShipScene's field order, as several members are plain Object
    // pointers and a swap would still compile. Braces also fix the evaluation order, so the shield
    // bar is made before the laser.
    const ShipScene scene{spec, parts.bossHpBar, BuildShieldBar(w, *parts.canvas), crateSpot,
                          CreepingLaser(w, spec, parts.player), indicator};
    // Reused for all three ships: each MakeShip call overwrites it, so it has to be copied into
    // the arena before the next call.
    Object* detector = nullptr;
    arena->commandShip = MakeShip<bosses::StarShipState>(w, scene, 0, "commandShip", detector);
    arena->commandShipCollider = detector;
    arena->hardCommandShip = MakeShip<bosses::HardStarShipState>(w, scene, 1, "hardCommandShip", detector);
    arena->hardCommandShipCollider = detector;
    arena->veryHardCommandShip = MakeShip<bosses::VeryHardStarShipState>(w, scene, 2, "veryHardCommandShip", detector);
    arena->veryHardCommandShipCollider = detector;
}

QX_SCENE(kCommandShipArena, "boss", Build);

}  // namespace

}  // namespace scenes
