// The final boss's arena "finalboss": the shared arena start, the boss with its five hazards, its
// four energy boxes, the black hole, the crate spot and the boss's projectile pools. No screen
// of the game opens it; `quarnix play --scene finalboss` and scripted runs do.
#include <string>

#include "battle/player_state.h"
#include "bosses/boss_detector.h"
#include "bosses/final_boss_bomb_manager.h"
#include "bosses/final_boss_projectiles.h"
#include "bosses/final_boss_state.h"
#include "bosses/final_boss_weapons.h"
#include "engine/core/world.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/present/audio_source.h"
#include "engine/present/line_renderer.h"
#include "engine/present/particle_effect.h"
#include "engine/present/text_mesh.h"
#include "scenes/battle_units.h"
#include "scenes/crate_templates.h"
#include "scenes/final_boss_table.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/unit_parts.h"
#include "scenes/world_boss_arena.h"

namespace scenes {

namespace {

using engine::Object;

struct Projectiles {
    engine::TemplateRef blackBomb, blackMine;
};

// The lambdas copy the tag list and the mine damage by value, so the templates do not refer back
// to the spec after this function returns.
Projectiles MakeProjectiles(const FinalBossSpec& spec) {
    static const engine::AudioClipRef kBurst = engine::MakeAudioClip("BlackBombBurst", 1);
    static const engine::AudioClipRef kMine = engine::MakeAudioClip("BlackMineBurst", 1);
    Projectiles p;
    p.blackBomb = engine::MakeTemplate("blackBomb", [tagged = spec.enemyBombs](Object& root) {
        TagIfListed(root, tagged);
        auto* trigger = root.AddComponent<engine::SphereCollider>();
        trigger->isTrigger = true;
        trigger->radius = 1.5f;
        root.AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
        auto* bomb = root.AddComponent<bosses::BlackBomb>();
        bomb->ExplosionClip = kBurst;
        bomb->lightParticle = BurstChild(root, "lightParticle");
        bomb->bombParticle = BurstChild(root, "bombParticle");
    });
    p.blackMine = engine::MakeTemplate("blackMine", [tagged = spec.enemyBombs, dmg = spec.mineDmg](Object& root) {
        TagIfListed(root, tagged);
        auto* trigger = root.AddComponent<engine::CapsuleCollider>();
        trigger->isTrigger = true;
        trigger->radius = 1;
        trigger->height = 2;
        // Half the height of 2, so the trigger stands on the mine's origin and does not reach
        // below it.
        trigger->center = {0, 1, 0};
        trigger->SetEnabled(false);  // armed 1.2 s after each placing
        root.AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
        auto* mine = root.AddComponent<bosses::BlackMine>();
        // The mine's damage comes from the table, whereas the bomb's builder above sets none.
        mine->dmg = dmg;
        mine->ExplosionClip = kMine;
        mine->lightParticle = BurstChild(root, "lightParticle");
        mine->bombParticle = BurstChild(root, "bombParticle");
    });
    return p;
}

// Returns the object it was given, so that creating, hiding and storing fit into one expression.
Object* Hidden(Object* o) {
    o->SetActive(false);
    return o;
}

// A one-second effect set to repeat; used for the shield, both ends of the beam and the energy
// boxes.
engine::ParticleEffect* Looping(Object& parent, const char* name) {
    engine::ParticleEffect* e = Effect(parent, name, 1);
    e->SetLoop(true);
    return e;
}

// Creates the boss with its weapons and detector, and gives the arena the body collider. The boss
// is not finished on return: its crate spot, spawn zones, black hole and energy boxes are filled
// in by AddPlaces, which needs the pointer returned here.
bosses::FinalBossState* MakeBoss(engine::World& w, const FinalBossSpec& spec, const WorldBossArenaParts& parts,
                                 bosses::FinalBossManager& arena) {
    static const engine::AudioClipRef kLaunch = engine::MakeAudioClip("BlackBombLaunch", 0.6f);
    static const engine::AudioClipRef kBlast = engine::MakeAudioClip("FinalUltimateBlast", 2);
    static const engine::AudioClipRef kDeath = engine::MakeAudioClip("FinalBossDown", 3);
    static const engine::AudioClipRef kShieldOn = engine::MakeAudioClip("ShieldOn", 1);

    Object* root = w.CreateObject("FinalBoss");
    root->SetTag("Monster");
    root->SetLayer(Layer("Monster"));
    root->transform().SetPosition(spec.bossPosition);
    root->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    auto* body = root->AddComponent<engine::CapsuleCollider>();
    body->radius = spec.bodyRadius;
    body->height = spec.bodyHeight;
    // Half the height, so a body 8 high has its centre at 4 and stands on the boss's origin.
    body->center = {0, spec.bodyHeight / 2, 0};
    body->SetEnabled(false);  // hittable once the countdown ends
    // The arena keeps the collider itself, so it can be enabled without a search through the boss.
    arena.bossCollider = body;
    // Sits on the same object as the beam component added further down, and stays disabled until
    // there is a beam to draw.
    root->AddComponent<engine::LineRenderer>()->SetEnabled(false);  // the beam

    auto* boss = root->AddComponent<bosses::FinalBossState>();
    boss->type = 1;
    boss->MaxHP = boss->HP = spec.HP;
    boss->atk = spec.atk;
    boss->reward = spec.reward;
    boss->cosmicReward = spec.cosmicReward;
    boss->stonePercent = spec.stonePercent;
    boss->stoneReward = spec.stoneReward;
    boss->isHighLevel = spec.isHighLevel;
    boss->bossIndex = spec.bossIndex;
    boss->hudPos = Child(*root, "hudPos", {0, spec.bodyHeight + 1, 0});
    boss->hudCosmicText = CosmicLabelTemplate();
    boss->darkStoneText = StoneLabelTemplate();
    boss->dropParticle = Effect(*root, "DropParticle", 1);
    boss->dropStoneParticle = Effect(*root, "DropStoneParticle", 1);
    // The field holds the effect's object, not the effect, and that object starts hidden. With
    // play on awake set on the next line, switching the object on is enough to start the
    // explosion, which is why the component is fetched back from it.
    boss->ExplosionParticle = Hidden(&Effect(*root, "ExplosionParticle", 2)->object());
    boss->ExplosionParticle->GetComponent<engine::ParticleEffect>()->SetPlayOnAwake(true);
    boss->bossBody = Child(*root, "bossBody", {});
    boss->audioClip = kDeath;
    boss->crate = CrateTemplate(CrateKind::Supply);
    boss->cosmicCrate = CosmicCrateTemplate();
    boss->worldHPBar = parts.bossHpBar;
    boss->shieldSliderObject = BuildShieldBar(w, *parts.canvas);
    // The slider and the text are looked up once and kept. Passing true includes inactive objects,
    // so they are found even while the bar is hidden.
    if (Object* bar = boss->shieldSliderObject.Get()) {
        boss->shieldSlider = bar->GetComponentInChildren<engine::Slider>(true);
        boss->shieldText = bar->GetComponentInChildren<engine::Text>(true);
    }
    boss->shieldParticle = Looping(*root, "shieldParticle");
    boss->shieldOnAudio = kShieldOn;
    boss->x = spec.x;

    // One launch point at the top of the body, shared by both launchers.
    Object* bombPos = Child(*root, "BombPos", {0, spec.bodyHeight, 0});
    // Adds two components of the same class and stores each in its own field. A lookup by type
    // could not tell them apart, so these two fields are what distinguishes them.
    for (auto* handle : {&boss->blackBombState, &boss->blackBombState2}) {
        auto* launcher = root->AddComponent<bosses::FinalBossBlackBomb>();
        launcher->BombPos = bombPos;
        launcher->audioClip = kLaunch;
        *handle = launcher;
    }
    // Its spawn zone is still unset here; AddPlaces finds this component on the boss and assigns
    // it.
    auto* mines = root->AddComponent<bosses::FinalBossMine>();
    mines->x = spec.mineX;
    auto* beam = root->AddComponent<bosses::FinalBossBeam>();
    beam->target = parts.player;
    // Half-way up the body, so a height of 8 starts the beam at 4.
    beam->selfPosition = Child(*root, "beamOrigin", {0, spec.bodyHeight / 2, 0});
    beam->laserStart = Looping(*root, "laserStart");
    beam->laserEnd = Looping(*root, "laserEnd");
    auto* ultimate = root->AddComponent<bosses::FinalBossUltimate>();
    // The charge and the blast both start hidden, so nothing of the ultimate shows until its
    // objects are switched on.
    ultimate->lightParticle = Hidden(Child(*root, "ultimateCharge", {}));
    ultimate->bombParticle = Hidden(BurstChild(*root, "ultimateBlast"));
    ultimate->ExplosionClip = kBlast;
    ultimate->dmg = spec.ultimateDmg;
    ultimate->ExplosionRange = spec.explosionRange;
    ultimate->ultimateInterval = spec.ultimateInterval;
    boss->ultimate = ultimate;

    // The boss's detector: whom its launchers aim at.
    Object* detector = Child(*root, "FinalBossCollider", {});
    auto* volume = detector->AddComponent<engine::CapsuleCollider>();
    volume->isTrigger = true;
    volume->radius = spec.detectRadius;
    // Twice the radius, so that the volume is as tall as it is wide: a radius of 40 gives 80.
    // Unlike the body, this collider is left enabled here.
    volume->height = 2 * spec.detectRadius;
    detector->AddComponent<bosses::BossDetector>();
    return boss;
}

// Creates the objects around the boss and links them to it. It must run after MakeBoss, because it
// writes into the boss's fields and looks for the mine launcher on the boss's object.
void AddPlaces(engine::World& w, const FinalBossSpec& spec, bosses::FinalBossState& boss, Object* player) {
    Object* crateSpot = w.CreateObject("cratePosition");
    crateSpot->transform().SetPosition(spec.cratePosition);
    boss.cratePosition = crateSpot;
    Object* boxZone = w.CreateObject("energySpawnZone");
    boxZone->transform().SetPosition(spec.energySpawnZone);
    boss.energySpawnZone = boxZone;
    Object* mineZone = w.CreateObject("mineSpawnZone");
    mineZone->transform().SetPosition(spec.mineSpawnZone);
    // The launcher is looked up because MakeBoss returns only the boss state. Without one, the
    // zone object still exists but nothing is assigned.
    if (auto* mines = boss.object().GetComponent<bosses::FinalBossMine>()) mines->mineSpawnZone = mineZone;

    Object* hole = w.CreateObject("blackHole");
    hole->transform().SetPosition(spec.blackHolePosition);
    hole->AddComponent<engine::ParticleEffect>()->SetLoop(true);  // stopped by the boss's death
    auto* blackHole = hole->AddComponent<bosses::BlackHole>();
    // The link goes both ways: the hole knows the boss, and the boss gets the hole's object and
    // its component below.
    blackHole->state = &boss;
    // An arena without a player leaves the target unset, and the hole is still built.
    if (player) blackHole->targetState = player->GetComponent<battle::PlayerState>();
    blackHole->BombDmg = spec.blackHoleDmg;
    hole->SetActive(false);  // switched on at the 85 % step
    // Both handles are needed: the object is what gets switched on, the component carries the
    // hole's damage and target.
    boss.blackHole = hole;
    boss.blackHoleState = blackHole;

    // Incremented before use, so the boxes are named from energyBox1 upwards in the table's order.
    int n = 0;
    for (const engine::Vector3& at : spec.energyBoxes) {
        Object* o = w.CreateObject(("energyBox" + std::to_string(++n)).c_str());
        // The boxes carry the same tag and layer as the boss itself, so whatever selects targets
        // by these treats them as monsters.
        o->SetTag("Monster");
        o->SetLayer(Layer("Monster"));
        o->transform().SetPosition(at);
        auto* capsule = o->AddComponent<engine::CapsuleCollider>();
        capsule->radius = 1;
        capsule->height = 2;
        capsule->center = {0, 1, 0};
        // Disabled to match the dead state set below: a box that has not been placed yet must not
        // be hit.
        capsule->SetEnabled(false);
        auto* box = o->AddComponent<bosses::FinalBossEnergyBox>();
        // Dead until the first shield places and arms it.
        box->MaxHP = bosses::FinalBossEnergyBox::kHits;
        box->HP = 0;
        box->currentState = battle::StateBase::STATE::Dead;
        box->capsule = capsule;
        box->particle = Looping(*o, "particle");
        // The effect must not run by itself, since the box starts out dead.
        box->particle->SetPlayOnAwake(false);
        // The label is hidden before its text component is added, so no hit count shows above a
        // box that is not in play.
        Object* label = Hidden(Child(*o, "hpText", {0, 2.5f, 0}));
        box->hpText = label->AddComponent<engine::TextMesh>();
        // Each box points back to the boss, and the boss lists the boxes in creation order.
        box->bossState = &boss;
        boss.shieldBox.emplace_back(box);
    }
}

// Without an installed table only the bare arena is built. Otherwise the shared arena builder runs
// the two callbacks, and the boss and its places follow, as they need the canvas, health bar and
// player it returns.
void Build(engine::World& w) {
    const FinalBossSpec* spec = CurrentFinalBossTable();
    if (!spec) {
        BuildBareArena(w);
        return;
    }
    // Assigned inside the second callback, and tested afterwards because MakeBoss takes the arena
    // by reference and so cannot be called with a null pointer.
    bosses::FinalBossManager* arena = nullptr;
    const WorldBossArenaParts parts = BuildWorldBossArena(
        w, *spec, "Restart",
        [&] {
            // Built inside the callback, so the shared builder decides when the pools appear. The
            // struct is a local, and the pool manager takes over its two templates.
            const Projectiles p = MakeProjectiles(*spec);
            auto* pools = w.CreateObject("FinalBossBombManager")->AddComponent<bosses::FinalBossBombManager>();
            pools->blackBomb = p.blackBomb;
            pools->blackMine = p.blackMine;
        },
        [&](Object& zone) -> bosses::WorldBossArena* {
            arena = zone.AddComponent<bosses::FinalBossManager>();
            return arena;
        });
    if (!arena) return;
    // The order matters: MakeBoss creates the mine launcher and the state that AddPlaces
    // completes.
    bosses::FinalBossState* boss = MakeBoss(w, *spec, parts, *arena);
    AddPlaces(w, *spec, *boss, parts.player);
}

QX_SCENE(kFinalBossArena, "finalboss", Build);

}  // namespace

}  // namespace scenes
