/*
 * Builds the objects of the mech boss fight in code: the templates its projectile pools copy, the
 * breaker boxes, the animator graph and the boss itself in one of three variants. Functions that
 * return a TemplateRef wrap a recipe which fills in a root object, while the Create functions make
 * objects directly in a world inside a World::Batch. CreateBattleRoid picks a state class and an
 * attack class by difficulty and fills them through helper templates the variants share. The
 * breaker boxes are made before the boss, because it takes them as arguments. The boss is returned
 * inactive with its collider off, so the caller has two switches to throw before it can fight.
 */
#include "scenes/battle_roid.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "battle/detector.h"
#include "bosses/guide_missile.h"
#include "bosses/mech_attack.h"
#include "bosses/mech_bomb_manager.h"
#include "bosses/mech_bombs.h"
#include "bosses/mech_drop_missile.h"
#include "bosses/mech_shield.h"
#include "bosses/mech_state.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/present/audio_source.h"
#include "engine/present/line_renderer.h"
#include "engine/present/particle_effect.h"
#include "engine/present/renderer.h"
#include "engine/present/text_mesh.h"
#include "engine/ui/image.h"
#include "scenes/battle_units.h"
#include "scenes/crate_templates.h"
#include "scenes/unit_parts.h"

namespace scenes {

using engine::Object;
using engine::TemplateRef;
using engine::Vector3;

namespace {

// Both the length of the Attack state and the time of its AttackEnd event. The muzzle events at
// 0.1 s and 0.2 s are fixed numbers, so this has to stay above 0.2.
constexpr float kAttackClip = 0.4f;
// EndLaunch sits at this time and StartLaunchCoroutine at 0.05 s, which leaves 1.55 s between
// them; a shorter clip eats into the launch.
constexpr float kRocketClip = 1.6f;  // the twelve missiles leave within its first 1.3 s
constexpr float kWalkClip = 0.8f;

// The renderer goes on a child, so it can be hidden or moved without touching the colliders and
// scripts on the root.
engine::MeshRenderer* Mesh(Object& root, const char* name = "Mesh") {
    return Child(root, name, {})->AddComponent<engine::MeshRenderer>();
}

// Play-on-awake is turned off so that activating the object, as happens with pooled copies, makes
// no sound by itself.
engine::AudioSource* Audio(Object& root) {
    auto* a = root.AddComponent<engine::AudioSource>();
    a->SetPlayOnAwake(false);
    return a;
}

using Names = std::vector<std::string>;

// A template named after its pool's field, tagged "EnemyBomb" when the arena lists it.
TemplateRef Projectile(const char* name, const Names& tagged, std::function<void(Object&)> fill) {
    // The tag is decided once, here, by exact name. With the header's default list "redBomb" is
    // tagged and "missileParticle" is not. The recipe captures the resulting bool and the fill
    // function by value, so neither the list nor the caller's locals need to outlive this call.
    const bool enemyBomb = std::find(tagged.begin(), tagged.end(), name) != tagged.end();
    return engine::MakeTemplate(name, [enemyBomb, fill = std::move(fill)](Object& root) {
        if (enemyBomb) root.SetTag("EnemyBomb");
        fill(root);
    });
}

// The first call for a name fixes the clip's length; a later call with the same name and another
// length still gets the first clip. Use a new name for a new length.
const engine::AudioClipRef& Clip(const char* name, float length) {
    // One clip per name for the whole run: scene data shares its clips.
    static std::map<std::string, engine::AudioClipRef, std::less<>> clips;
    // Indexing adds an empty reference for an unknown name, which the next test takes as the cue
    // to make the clip. A std::map does not move its nodes when it grows, so references returned
    // earlier stay valid.
    auto& c = clips[name];
    if (!c) c = engine::MakeAudioClip(name, length);
    return c;
}

// A looping effect 2 units above the parent whose object starts inactive. The object is returned,
// not the effect component, because activating the object is what brings it to life.
Object* Hidden(Object& parent, const char* name) {
    Object* o = Child(parent, name, {0, 2, 0});
    o->AddComponent<engine::ParticleEffect>()->SetLoop(true);
    o->SetActive(false);
    return o;
}

}  // namespace

// The graph is assembled on the first call and shared afterwards, so a change to a state or event
// here reaches all three difficulties.
engine::AnimatorControllerRef BattleRoidController() {
    static const engine::AnimatorControllerRef controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "BattleRoid";
        c->AddBool("IsRun").AddBool("IsAttack").AddTrigger("Attack").AddTrigger("IsRocket").AddTrigger("IsDead");
        c->AddState("Idle", 1, true);
        c->AddState("Run", kWalkClip, true).AddEvent(0.2f, "WalkSound1").AddEvent(0.6f, "WalkSound2");
        c->AddState("Attack", kAttackClip)
            .AddEvent(0.1f, "AttackMuzzleLeft")
            .AddEvent(0.2f, "AttackMuzzleRight")
            .AddEvent(kAttackClip, "AttackEnd", {}, true);
        c->AddState("Rocket", kRocketClip)
            .AddEvent(0.05f, "StartLaunchCoroutine")
            .AddEvent(kRocketClip, "EndLaunch", {}, true);
        c->AddState("Dead", 1, false);
        c->AddTransition("Idle", "Run").When("IsRun");
        c->AddTransition("Run", "Idle").When("IsRun", engine::ConditionMode::IfNot);
        // Attack and Rocket fall back to Idle by exit time alone, with no parameter involved. If
        // IsRun is still set at that point, the Idle to Run transition carries the mech on into
        // walking.
        c->AddTransition("Attack", "Idle").AtExitTime(1);
        c->AddTransition("Rocket", "Idle").AtExitTime(1);
        c->AddAnyStateTransition("Attack").When("Attack");
        c->AddAnyStateTransition("Rocket").When("IsRocket");
        // Dead has no outgoing transition of its own, unlike Attack and Rocket, so once there the
        // mech does not drift back to Idle.
        c->AddAnyStateTransition("Dead").When("IsDead");
        return c;
    }();
    return controller;
}

namespace {

TemplateRef RedBombTemplate(const Names& tagged) {
    return Projectile("redBomb", tagged, [](Object& root) {
        Mesh(root);
        auto* bomb = root.AddComponent<bosses::MechBomb>();
        bomb->explosionClip = Clip("MechBombBlast", 1);
        bomb->bombParticle = Effect(root, "BombParticle", 1);
        bomb->bombParticle2 = Effect(root, "BombParticle2", 1);
        Audio(root);
        // The blast volume is a trigger that starts switched off, so a copy in flight overlaps
        // nothing until the collider is enabled.
        auto* blast = root.AddComponent<engine::CapsuleCollider>();
        blast->isTrigger = true;
        blast->radius = 1;
        blast->height = 2;
        blast->SetEnabled(false);
    });
}

// The blast count and the range are independent: the count sets how many effect children exist,
// the range goes to the bomb component. Both are copied into the recipe.
TemplateRef ClusterBombTemplate(int blasts, float range, const Names& tagged) {
    return Projectile("clusterBomb", tagged, [blasts, range](Object& root) {
        Mesh(root);
        auto* bomb = root.AddComponent<bosses::MechClusterBomb>();
        bomb->ExplosionRange = range;
        bomb->explosionClip = Clip("ClusterBlast", 0.6f);
        // Five blasts give children "Blast1" to "Blast5", and a count of zero gives none. The
        // name's text lives only until this call ends, so the pointer must not be kept.
        for (int i = 0; i < blasts; ++i) Effect(root, ("Blast" + std::to_string(i + 1)).c_str(), 0.6f);
        Audio(root);
    });
}

TemplateRef GuideMissileTemplate(const Names& tagged) {
    return Projectile("guideMissile", tagged, [](Object& root) {
        Mesh(root);
        root.AddComponent<bosses::GuideMissile>()->ExplosionClip = Clip("MissileBlast", 0.8f);
        Audio(root);
    });
}

// The renderer sits on the root itself here, not on a "Mesh" child as in the bomb and missile
// templates.
TemplateRef MissileIndicatorTemplate(const Names& tagged) {
    return Projectile("bombIndicator", tagged, [](Object& root) { root.AddComponent<engine::MeshRenderer>(); });
}

// The tag list has to use the pool field's name, "bombParticle", and not the name of this
// function.
TemplateRef MechHitEffectTemplate(const Names& tagged) {
    return Projectile("bombParticle", tagged, [](Object& root) {
        root.AddComponent<engine::ParticleEffect>()->SetDuration(1);
        root.AddComponent<bosses::MechBombParticle>();
    });
}

TemplateRef MissileHitEffectTemplate(const Names& tagged) {
    return Projectile("missileParticle", tagged, [](Object& root) {
        root.AddComponent<engine::ParticleEffect>()->SetDuration(1.5f);
        root.AddComponent<bosses::MissileParticleEnqueue>();
    });
}

TemplateRef DropBombTemplate(const Names& tagged) {
    return Projectile("dropBomb", tagged, [](Object& root) {
        auto* drop = root.AddComponent<bosses::MechDropMissile>();
        // The visible missile starts 50 units above the root, so the root can rest at the strike
        // point while the missile is still high overhead.
        Object* missile = Child(root, "missilePos", {0, 50, 0});
        missile->AddComponent<engine::MeshRenderer>();
        drop->missilePos = missile;
        drop->boomParticle = Effect(root, "BoomParticle", 1);
    });
}

}  // namespace

// One template for the whole run, kept out of the bomb pools and the tag list; the breaker boxes
// hold it instead. Its trigger zone is left enabled, in contrast to the red bomb's blast.
TemplateRef MechBreakerTemplate() {
    static const TemplateRef t = engine::MakeTemplate("MechBreaker", [](Object& root) {
        Mesh(root);
        auto* breaker = root.AddComponent<bosses::MechBreaker>();
        breaker->particle = Hidden(root, "BreakParticle");
        Audio(root)->SetClip(Clip("BreakerBlast", 1));
        auto* zone = root.AddComponent<engine::SphereCollider>();
        zone->isTrigger = true;
        zone->radius = 1;
    });
    return t;
}

// The projectile templates are made anew on each call, because the tags and cluster values come
// from the arena passed in. The manager fills its pools as it is created, so the template fields
// must be assigned within the batch's scope.
Object* CreateMechBombPools(engine::World& world, const BattleRoidArena& arena) {
    engine::World::Batch batch(world);
    Object* o = world.CreateObject("MechBombManager");
    auto* pools = o->AddComponent<bosses::MechBombManager>();
    const Names& tagged = arena.enemyBombs;
    pools->bombParticle = MechHitEffectTemplate(tagged);
    pools->redBomb = RedBombTemplate(tagged);
    pools->clusterBomb = ClusterBombTemplate(arena.clusterBlasts, arena.clusterRange, tagged);
    pools->guideMissile = GuideMissileTemplate(tagged);
    pools->bombIndicator = MissileIndicatorTemplate(tagged);
    pools->missileParticle = MissileHitEffectTemplate(tagged);
    pools->dropBomb = DropBombTemplate(tagged);
    return o;
}

// The box carries the boss's tag and layer, so code that selects by "Monster" treats it as an
// enemy too. Its collider, label and effect all start off, while the root object itself stays
// active.
Object* CreateBreakerBox(engine::World& world, const char* name, Vector3 position) {
    engine::World::Batch batch(world);
    Object* root = world.CreateObject(name);
    root->SetTag("Monster");
    root->SetLayer(Layer("Monster"));
    root->transform().SetPosition(position);
    auto* box = root->AddComponent<bosses::MechBreakerBox>();
    box->mesh = Mesh(*root);
    box->mechBreaker = MechBreakerTemplate();
    box->particle = Hidden(*root, "BoxParticle");
    Object* text = Child(*root, "HpText", {0, 2.2f, 0});
    auto* hits = text->AddComponent<engine::TextMesh>();
    // A fixed starting text, not read from the box component; if the box's hit count changes, this
    // string does not follow.
    hits->SetText("50/50");
    text->SetActive(false);
    box->hpText = hits;
    auto* body = root->AddComponent<engine::CapsuleCollider>();
    body->radius = 0.8f;
    body->height = 1.6f;
    // The centre is half the height, 0.8 of 1.6, so the capsule stands on the root's origin
    // instead of being sunk halfway into the floor.
    body->center = {0, 0.8f, 0};
    body->SetEnabled(false);
    box->capsule = body;
    return root;
}

namespace {

// Values other than 1 and 2 count as Normal. The switch in CreateBattleRoid has the same default,
// so the name and the components agree even for an unexpected number; a new difficulty needs a
// case in both.
const char* BossName(int difficulty) {
    switch (difficulty) {
        case 1:
            return "hardMech";
        case 2:
            return "veryHardMech";
        default:
            return "mech";
    }
}

// Fills the members that the state classes share by name. Being a template, it needs no common
// base, but a new state class must offer every member set here or it will not compile.
template <class State>
void FillState(Object& root, State& s, const MechSpec& spec, Object* hpBar) {
    s.type = 1;
    // HP is set first and then copied to MaxHP, so the boss starts at full health.
    s.MaxHP = s.HP = spec.hp;
    s.atk = spec.atk;
    s.def = spec.def;
    s.atkSpeed = spec.atkSpeed;
    s.reach = spec.reach;
    s.reward = spec.reward;
    s.cosmicReward = spec.cosmicReward;
    s.stonePercent = spec.stonePercent;
    s.stoneReward = spec.stoneReward;
    s.hudCosmicText = CosmicLabelTemplate();
    s.darkStoneText = StoneLabelTemplate();
    // A fixed 6 units up, which matches the default bodyHeight but does not follow
    // spec.bodyHeight; a taller mech needs this moved as well.
    s.hudPos = Child(root, "hudPos", {0, 6, 0});
    // The arena's existing bar, passed on unchecked, so it may be null. Ordinary monsters get a
    // bar template instead.
    s.worldHPBar = hpBar;
    s.dropParticle = Effect(root, "DropParticle", 1);
    s.dropStoneParticle = Effect(root, "DropStoneParticle", 1);
    s.rubyCrate = CrateTemplate(CrateKind::WorldBossRuby);
    s.cosmicCrate = CosmicCrateTemplate();
    s.ExplosionParticle = Effect(root, "ExplosionParticle", 2);
    s.audioClip = Clip("MechDie", 2);
    s.LowSmoke = Hidden(root, "LowSmoke");
}

// Gives an attack class its sounds, aim lines and launch points; all three variants go through
// here, so their launch geometry is identical.
template <class Machine>
Machine* AddMachine(Object& root) {
    auto* m = root.AddComponent<Machine>();
    m->attackAudio = Clip("MechHit", 0.4f);
    m->missileAudio = Clip("MechMissiles", 1.5f);
    m->walkClip = Clip("MechStep1", 0.3f);
    m->walkClip2 = Clip("MechStep2", 0.3f);
    m->bombLineAudio = Clip("MechAim", 2);
    auto* red = Child(root, "BombLine", {})->AddComponent<engine::LineRenderer>();
    red->SetEnabled(false);
    m->bombLineRenderer = red;
    auto* cluster = Child(root, "ClusterBombLine", {})->AddComponent<engine::LineRenderer>();
    // Two points make the cluster line one straight segment. Both aim lines start disabled, so
    // nothing is drawn before an attack turns them on.
    cluster->SetPositionCount(2);
    cluster->SetEnabled(false);
    m->clusterBombLineRenderer = cluster;
    // These offsets are local to a root turned by 180 degrees about y, so x and z flip in the
    // world: (1.5, 4, 1) ends up at (-1.5, 4, -1) from the mech.
    m->redTransform = Child(root, "redTransform", {1.5f, 4, 1});
    m->blueTransform = Child(root, "blueTransform", {-1.5f, 4, 1});
    m->leftMissile = Child(root, "leftMissile", {-1.2f, 5, 0});
    m->rightMissile = Child(root, "rightMissile", {1.9f, 5, 0});
    m->muzzle1 = Effect(root, "Muzzle1", 0.1f);
    m->muzzle2 = Effect(root, "Muzzle2", 0.1f);
    return m;
}

// Called for Hard and Very Hard only; the Normal mech has no shield parts.
template <class State>
void ShieldParts(Object& root, State& s, Object* fill, const std::array<Object*, 2>& boxes) {
    // The arena passes null when it finds no fill object, and the test keeps GetComponent from
    // being called on it. The image is then simply null.
    s.fill = fill ? fill->GetComponent<engine::Image>() : nullptr;
    s.shieldAudio = Clip("MechShield", 1.5f);
    s.shieldParticle = Hidden(root, "ShieldParticle");
    s.quaterSmoke = Hidden(root, "quaterSmoke");
    s.bombBox = boxes[0];
    s.bombBox2 = boxes[1];
}

}  // namespace

// Normal ignores fill, boxes and dropPoints; Hard uses the first two and Very Hard uses all three.
// The objects passed in are referenced, not created here, so they must already exist.
Object* CreateBattleRoid(engine::World& world, const MechSpec& spec, int difficulty, Object* hpBar,
                         Object* fill, const std::array<Object*, 2>& boxes,
                         const std::vector<Object*>& dropPoints) {
    engine::World::Batch batch(world);
    Object* root = world.CreateObject(BossName(difficulty));
    root->SetTag("Monster");
    root->SetLayer(Layer("Monster"));
    root->transform().SetPosition(spec.position);
    root->transform().SetEulerAngles({0, 180, 0});
    auto* agent = root->AddComponent<engine::NavAgent>();
    agent->speed = spec.speed;
    agent->stoppingDistance = 1;
    root->AddComponent<engine::Animator>(BattleRoidController());
    Audio(*root);

    // Each branch adds the state before the attack machine, so a machine that looks for its state
    // on the root can find it.
    switch (difficulty) {
        case 1: {
            auto* s = root->AddComponent<bosses::HardMechState>();
            FillState(*root, *s, spec, hpBar);
            ShieldParts(*root, *s, fill, boxes);
            s->goldenCrate = CrateTemplate(CrateKind::Golden2);
            s->bossIndex = 104;
            AddMachine<bosses::HardMechAttack>(*root);
            break;
        }
        case 2: {
            auto* s = root->AddComponent<bosses::VeryHardMechState>();
            FillState(*root, *s, spec, hpBar);
            ShieldParts(*root, *s, fill, boxes);
            s->goldenCrate = CrateTemplate(CrateKind::Golden4);
            s->blueRubyCrate = CrateTemplate(CrateKind::BlueRuby);
            // The index cannot be computed from the difficulty: 103 + 2 would give 105, not 106.
            s->bossIndex = 106;
            // Made in the world and not as a child of the mech, so it neither moves with the mech
            // nor is hidden by the inactive root.
            s->cratePosition = world.CreateObject("cratePosition");
            // Keeps the caller's order, so entry i is the arena's drop point i.
            for (Object* p : dropPoints) s->dropPos.emplace_back(p);
            AddMachine<bosses::VeryHardMechAttack>(*root);
            break;
        }
        default: {
            auto* s = root->AddComponent<bosses::MechState>();
            FillState(*root, *s, spec, hpBar);
            s->purpleCrate = CrateTemplate(CrateKind::Purple);
            // This state spells its field with a capital Q, unlike quaterSmoke in ShieldParts, so
            // it is set here by hand.
            s->QuaterSmoke = Hidden(*root, "QuaterSmoke");
            s->bossIndex = 103;
            AddMachine<bosses::MechAttack>(*root);
            break;
        }
    }

    root->AddComponent<battle::MonsterDetector>();
    // The arena fetches this collider by its type, so a second capsule on the root could be picked
    // up in its place.
    auto* vision = root->AddComponent<engine::CapsuleCollider>();
    vision->isTrigger = true;
    vision->radius = spec.bodyRadius;
    vision->height = spec.bodyHeight;
    vision->center = {0, spec.bodyHeight / 2, 0};
    // Separate from the object's active flag: once shown, the mech is visible but has no body
    // until the collider is enabled too.
    vision->SetEnabled(false);
    root->SetActive(false);
    return root;
}

}  // namespace scenes
