/*
 * Drives the mech's fight: each decision finds a target, walks or turns towards it and starts at
 * most one attack. isAttacking is the shared lock that stops walking and further attacks; the
 * bombs release it in Fire or EndAimWithoutFiring, the basic hit in AttackEnd and the salvo in
 * EndLaunch. Each weapon also has a ready flag, cleared on use and set again by a delayed call.
 * Bomb aiming and the salvo run as routines over many updates, so they look the target up again at
 * every step.
 */
#include "bosses/mech_attack.h"

#include "battle/monster_attack.h"
#include "bosses/guide_missile.h"
#include "bosses/mech_bomb_manager.h"
#include "bosses/mech_bombs.h"
#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/math/checked.h"
#include "engine/random.h"

namespace bosses {

namespace {

constexpr float kMissilePitch = -45;  // nose 45° above the horizontal
constexpr float kMissileColumn = 0.35f;
constexpr float kMissileRow = 0.5f;

void HideLine(const engine::Handle<engine::LineRenderer>& line) {
    if (auto* l = line.Get()) l->SetEnabled(false);
}

}  // namespace

const engine::MethodTable& BattleRoidAttack::Methods() const {
    using A = BattleRoidAttack;
    // The names given to Invoke in this class must match these entries, so rename both together.
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("WalkSound1", &A::WalkSound1)
                                             .Add("WalkSound2", &A::WalkSound2)
                                             .Add("AttackMuzzleLeft", &A::AttackMuzzleLeft)
                                             .Add("AttackMuzzleRight", &A::AttackMuzzleRight)
                                             .Add("AttackEnd", &A::AttackEnd)
                                             .Add("StartLaunchCoroutine", &A::StartLaunchCoroutine)
                                             .Add("EndLaunch", &A::EndLaunch)
                                             .Add("ReadyAction", &A::ReadyAction)
                                             .Add("ReadyBomb", &A::ReadyBomb)
                                             .Add("ReadyClusterBomb", &A::ReadyClusterBomb)
                                             .Add("ReadyMissile", &A::ReadyMissile);
    return t;
}

void BattleRoidAttack::OnStart() {
    audioPlayer = GetComponent<engine::AudioSource>();
    animator = GetComponent<engine::Animator>();
    state = GetComponent<battle::StateBase>();
    agent = GetComponent<engine::NavAgent>();
    // Lifts the far end of the aim line one unit above the target's position.
    offset = {0, 1, 0};
    if (auto* line = bombLineRenderer.Get()) {
        line->SetPositionCount(2);
        line->SetEnabled(false);
    }
    // atkSpeed is a delay in seconds, so a larger value means slower hits. The first basic hit
    // also has to wait this long.
    if (battle::StateBase* self = state.Get()) Invoke("ReadyAction", self->atkSpeed);
}

void MechAttack::OnPhysicsStep() {
    Decide(engine::Time::Delta());
}

void HardMechAttack::OnFrame() {
    Decide(engine::Time::Delta());
}

void VeryHardMechAttack::OnFrame() {
    Decide(engine::Time::Delta());
}

// Reads the handle afresh on each call, because a routine may resume after the target has died or
// gone. Callers must not keep the pointer across a co_await.
battle::StateBase* BattleRoidAttack::LiveTarget() const {
    battle::StateBase* t = targetState.Get();
    return t && t->HP > 0 ? t : nullptr;
}

void BattleRoidAttack::Decide(float dt) {
    battle::StateBase* self = state.Get();
    if (!self || self->IsDead()) return;
    engine::Animator* anim = animator.Get();

    battle::StateBase* target = battle::EngageFirstListed(*self, targetState, agent.Get(), anim);
    if (!target) return;

    const engine::Vector3 goal = target->transform().Position();
    // During an attack the mech stays put even if the target leaves its reach, but it falls
    // through to StopAndFace and keeps turning. A shield that holds it in place does the same, so
    // it then attacks from any distance.
    if (engine::Distance(transform().Position(), goal) > self->reach && !isAttacking && !ShieldHoldsInPlace()) {
        battle::RunTowards(agent.Get(), anim, goal);
        return;
    }
    battle::StopAndFace(transform(), agent.Get(), anim, goal, velocityRoto, rotateSpeedWhenAtk, dt, turnMemo_);
    StartAttack();
}

// A ready weapon that loses out to a higher one keeps its flag and gets its turn in a later
// decision. Flag and lock are written before the routine starts: an aim that ended inside
// StartRoutine would otherwise have its released lock set again.
void BattleRoidAttack::StartAttack() {
    if (isAttacking) return;
    if (missileReady) {
        PlayOnce(missileAudio);
        missileReady = false;
        isAttacking = true;
        LaunchMissile();
    } else if (bombReady) {
        PlayOnce(bombLineAudio);
        bombReady = false;
        isAttacking = true;
        StartRoutine(LaunchRedBomb());
    } else if (clusterBombReady) {
        PlayOnce(bombLineAudio);
        clusterBombReady = false;
        isAttacking = true;
        StartRoutine(LaunchClusterBomb());
    } else if (atkReady) {
        if (battle::StateBase* target = targetState.Get()) BasicHit(*target);
    }
}

// Damage lands at once, without waiting for the animation. The next basic hit needs both
// ReadyAction, after atkSpeed seconds, and AttackEnd, which releases the lock.
void BattleRoidAttack::BasicHit(battle::StateBase& target) {
    const engine::Vector3 at = target.transform().Position();
    isAttacking = true;
    atkReady = false;
    if (auto* anim = animator.Get()) {
        anim->SetBool("IsAttack", true);
        anim->SetTrigger("Attack");
    }
    MechBombManager* pools = MechBombManager::instance();
    if (engine::Object* effect = pools ? pools->GetBombParticle() : nullptr) effect->transform().SetPosition(at);
    PlayOnce(attackAudio);
    if (battle::StateBase* self = state.Get()) {
        Invoke("ReadyAction", self->atkSpeed);
        target.TakeDamage(self->atk, battle::kNormalHit);
    }
}

// Only triggers the animation. The missiles come when StartLaunchCoroutine is called, and the lock
// holds until EndLaunch.
void BattleRoidAttack::LaunchMissile() {
    if (auto* anim = animator.Get()) anim->SetTrigger("IsRocket");
}

engine::Routine BattleRoidAttack::LaunchRedBomb() {
    return Aim(true);
}

engine::Routine BattleRoidAttack::LaunchClusterBomb() {
    return Aim(false);
}

// Redraws the line from the launch point to the moving target, then fires. Counts 0 to 40 each
// draw and wait 0.05 s, so the shot comes after about 2.05 s. The target is checked before the
// count, so even the last pass can end without a shot.
engine::Routine BattleRoidAttack::Aim(bool red) {
    const engine::Handle<engine::LineRenderer>& line = red ? bombLineRenderer : clusterBombLineRenderer;
    const engine::Handle<engine::Object>& launch = red ? redTransform : blueTransform;
    for (std::int32_t count = 0;; ++count) {
        battle::StateBase* target = LiveTarget();
        // The target left, died or is gone: the aim ends without a bomb and the weapon re-arms.
        if (!target) {
            EndAimWithoutFiring(red);
            co_return;
        }
        if (count >= kAimUpdates) {
            Fire(red);
            co_return;
        }
        if (auto* l = line.Get()) {
            // OnStart prepares only the red bomb's line; the cluster bomb's line may get its two
            // points here.
            if (l->PositionCount() < 2) l->SetPositionCount(2);
            if (auto* p = launch.Get()) l->SetPosition(0, p->transform().Position());
            l->SetPosition(1, target->transform().Position() + offset);
            l->SetEnabled(true);
        }
        co_await engine::WaitSeconds{kAimWait};
    }
}

// The ready flag was cleared when the aim began, so without this delayed call the weapon would
// never come back. It waits the full delay although nothing was fired.
void BattleRoidAttack::EndAimWithoutFiring(bool red) {
    HideLine(red ? bombLineRenderer : clusterBombLineRenderer);
    isAttacking = false;
    if (red)
        Invoke("ReadyBomb", bombDelay);
    else
        Invoke("ReadyClusterBomb", clusterDelay);
}

void BattleRoidAttack::RedBombing() {
    Fire(true);
}

void BattleRoidAttack::blueBombing() {
    Fire(false);
}

// Checks the target itself because RedBombing and blueBombing come here without an aim. The bomb
// gets the target's position at this moment and does not follow it afterwards. With no bomb to
// take from the pool nothing flies, yet the lock is released and the weapon re-arms as usual.
void BattleRoidAttack::Fire(bool red) {
    battle::StateBase* target = LiveTarget();
    if (!target) {
        EndAimWithoutFiring(red);
        return;
    }
    HideLine(red ? bombLineRenderer : clusterBombLineRenderer);
    isAttacking = false;
    const engine::Vector3 at = target->transform().Position();
    const std::int64_t atk = state ? state->atk : 0;
    MechBombManager* pools = MechBombManager::instance();
    engine::Object* bomb = pools ? (red ? pools->GetRedBomb() : pools->GetClusterBomb()) : nullptr;
    // The bomb comes out of the pool already active, so its position, point and damage must all be
    // set here, before its next physics step. An atk of 50 gives a red bomb 20000 damage and a
    // cluster bomb 10000.
    if (bomb) {
        if (engine::Object* from = (red ? redTransform : blueTransform).Get()) {
            bomb->transform().SetPosition(from->transform().Position());
            bomb->transform().SetRotation(from->transform().Rotation());
        }
        if (red) {
            if (auto* b = bomb->GetComponent<MechBomb>()) {
                b->targetPosition = at;
                b->dmg = engine::SaturatingMul(atk, kRedBombFactor);
            }
        } else if (auto* b = bomb->GetComponent<MechClusterBomb>()) {
            b->targetPosition = at;
            b->dmg = engine::SaturatingMul(atk, kClusterBombFactor);
        }
    }
    if (red)
        Invoke("ReadyBomb", bombDelay);
    else
        Invoke("ReadyClusterBomb", clusterDelay);
}

void BattleRoidAttack::StartLaunchCoroutine() {
    StartRoutine(LaunchCoroutine());
}

// Launches up to twelve missiles, one every 0.1 s, the first six from the left launcher and the
// rest from the right. A skipped missile still takes its wait, so the salvo lasts about 1.2 s
// either way.
engine::Routine BattleRoidAttack::LaunchCoroutine() {
    for (std::int32_t i = 0; i < kSalvoSize; ++i) {
        // A salvo step without a target skips its missile; the salvo goes on.
        if (battle::StateBase* target = LiveTarget()) {
            const engine::Vector3 at = target->transform().Position();
            const auto a = static_cast<float>(engine::Rng().Range(-10, 10));
            const auto b = static_cast<float>(engine::Rng().Range(-5, 5));
            const float heading = transform().EulerAngles().y;
            MechBombManager* pools = MechBombManager::instance();
            if (engine::Object* missile = pools ? pools->GetGuideMissile() : nullptr) {
                const engine::Object* launch = (i < kSalvoSize / 2 ? leftMissile : rightMissile).Get();
                const engine::Vector3 base = launch ? launch->transform().Position() : transform().Position();
                // Each launcher has three columns and two rows. Missile 4 gets k 1 and r 1, so it
                // starts 0.35 along x and 0.5 along y below the left base; missile 10 takes the
                // same slot on the right. The offsets follow the world axes and do not turn with
                // the mech.
                const float k = static_cast<float>(i % 3);
                const float r = i % 6 >= 3 ? 1.0f : 0.0f;
                missile->transform().SetPosition(base - engine::Vector3{k * kMissileColumn, r * kMissileRow, 0});
                missile->transform().SetEulerAngles({kMissilePitch, heading, 0});
                if (auto* m = missile->GetComponent<GuideMissile>()) {
                    // Each missile gets its own scatter around the target's current position,
                    // wider along x than along z.
                    m->targetPosition = at + engine::Vector3{a, 0, b};
                    m->dmg = engine::SaturatingMul(state ? state->atk : 0, kMissileFactor);
                    m->StartLookTarget();
                }
            }
        }
        co_await engine::WaitSeconds{kSalvoWait};
    }
}

void BattleRoidAttack::EndLaunch() {
    isAttacking = false;
    // guideDelay counts from the end of the launch, so the salvo's own length adds to the time
    // between two salvos.
    Invoke("ReadyMissile", guideDelay);
}

void BattleRoidAttack::AttackEnd() {
    isAttacking = false;
}

void BattleRoidAttack::PlayOnce(const engine::AudioClipRef& clip) {
    if (auto* audio = audioPlayer.Get(); audio && clip) audio->PlayOneShot(clip);
}

void BattleRoidAttack::WalkSound1() {
    PlayOnce(walkClip);
}

void BattleRoidAttack::WalkSound2() {
    PlayOnce(walkClip2);
}

void BattleRoidAttack::AttackMuzzleLeft() {
    if (auto* m = muzzle1.Get()) m->Play();
}

void BattleRoidAttack::AttackMuzzleRight() {
    if (auto* m = muzzle2.Get()) m->Play();
}

// A routine stopped in mid-aim never reaches the code that hides its line, so both lines are
// hidden here.
void BattleRoidAttack::StopForDeath() {
    StopAllRoutines();
    HideLine(bombLineRenderer);
    HideLine(clusterBombLineRenderer);
}

}  // namespace bosses
