/*
 * Runs the chasing and fighting of monsters on the physics step. A step reads the unit's detected
 * list and currentState, picks a target, then either sends the nav agent after it or stops the
 * agent and turns the unit. EnemyAttack takes the first listed unit and also strikes, on a timer
 * that sets atkReady again; MonsterMovement compares distances and does not strike. Both write
 * Combat and Idle into the shared state but leave a unit in Moving to its own course.
 */
#include "battle/monster_attack.h"

#include "battle/gun.h"
#include "battle/unit_lists.h"
#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/math/same_bits.h"
#include "engine/math/mathf.h"

namespace battle {

using STATE = StateBase::STATE;

// The x difference comes first, so 0 degrees lies along +z and 90 along +x: from the origin to (1,
// 0, 0) it gives 90. Height plays no part.
float YawToward(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector3 d = to - from;
    return engine::Atan2Deg(d.x, d.z);
}

void TurnToward(engine::Transform& unit, engine::Vector3 target, float& velocity, float smoothTime, float deltaTime,
                TurnMemo& memo) {
    using engine::SameBits;
    const engine::Vector3 from = unit.Position();
    // Each stage below reruns only when the bits of its inputs differ from the memo's, so a reused
    // sum is exactly the one that would be computed again.
    if (!memo.aimed || !SameBits(from, memo.from) || !SameBits(target, memo.to)) {
        memo.wanted = YawToward(from, target);
        memo.from = from;
        memo.to = target;
        memo.aimed = true;
    }
    const engine::Quaternion rotation = unit.Rotation();
    if (!memo.read || !SameBits(rotation, memo.rotation)) {
        memo.yaw = rotation.EulerAngles().y;
        memo.rotation = rotation;
        memo.read = true;
    }
    if (!memo.smoothed || !SameBits(memo.yaw, memo.current) || !SameBits(memo.wanted, memo.target) ||
        !SameBits(velocity, memo.velocityIn) || !SameBits(smoothTime, memo.smoothTime) ||
        !SameBits(deltaTime, memo.deltaTime)) {
        memo.current = memo.yaw;
        memo.target = memo.wanted;
        // SmoothDampAngle changes velocity in place, so the incoming value must be saved before
        // the call, or the next comparison would test against the wrong number.
        memo.velocityIn = velocity;
        memo.smoothTime = smoothTime;
        memo.deltaTime = deltaTime;
        memo.result = engine::SmoothDampAngle(memo.yaw, memo.wanted, velocity, smoothTime, deltaTime);
        memo.velocityOut = velocity;
        memo.smoothed = true;
    }
    // A reused turn must still advance the caller's velocity, just as the call would have done.
    velocity = memo.velocityOut;
    if (!memo.built || !SameBits(memo.result, memo.builtYaw)) {
        memo.turned = engine::Quaternion::Euler(0, memo.result, 0);
        memo.builtYaw = memo.result;
        memo.built = true;
    }
    const engine::Transform* parent = unit.Parent();
    // The write is skipped only while the transform still holds what was last set. Parent and
    // local rotation are both checked, so a unit turned by other code or by its parent is set
    // again.
    if (memo.set && SameBits(memo.setTo, memo.turned) && memo.parented == (parent != nullptr) &&
        (!parent || SameBits(memo.parentRotation, parent->Rotation())) && SameBits(memo.local, unit.LocalRotation()))
        return;
    unit.SetRotation(memo.turned);
    memo.set = true;
    memo.setTo = memo.turned;
    memo.parented = parent != nullptr;
    memo.parentRotation = parent ? parent->Rotation() : engine::Quaternion{};
    memo.local = unit.LocalRotation();
}

void TurnToward(engine::Transform& unit, engine::Vector3 target, float& velocity, float smoothTime,
                float deltaTime) {
    TurnMemo fresh;
    TurnToward(unit, target, velocity, smoothTime, deltaTime, fresh);
}

namespace {
void Halt(engine::NavAgent* agent) {
    if (agent) agent->isStopped = true;
}
void Chase(engine::NavAgent* agent, engine::Vector3 target) {
    if (!agent) return;
    agent->SetDestination(target);
    agent->isStopped = false;
}
}  // namespace

StateBase* EngageFirstListed(StateBase& self, engine::Handle<StateBase>& targetState, engine::NavAgent* agent,
                             engine::Animator* anim) {
    if (self.detected.empty()) {
        targetState.Reset();
        // Only a fighting unit is stopped: one in Moving keeps its agent running and its pose.
        if (self.currentState == STATE::Combat) {
            self.currentState = STATE::Idle;
            Halt(agent);
            if (anim) {
                anim->SetBool("IsRun", false);
                anim->SetBool("IsAttack", false);
            }
        }
        return nullptr;
    }
    // The target is aimed at even for a unit in Moving, though null is returned and the caller
    // does not act on it.
    Aim(targetState, self.detected.front());
    StateBase* target = targetState.Get();
    // An entry gone since the last pruning: skip the step.
    if (!target || self.currentState == STATE::Moving) return nullptr;
    self.currentState = STATE::Combat;
    return target;
}

void RunTowards(engine::NavAgent* agent, engine::Animator* anim, engine::Vector3 goal) {
    Chase(agent, goal);
    if (anim) {
        anim->SetBool("IsRun", true);
        anim->SetBool("IsAttack", false);
    }
}

void StopAndFace(engine::Transform& unit, engine::NavAgent* agent, engine::Animator* anim, engine::Vector3 goal,
                 float& velocity, float rotateSpeed, float deltaTime, TurnMemo& memo) {
    Halt(agent);
    if (anim) anim->SetBool("IsRun", false);
    // The smoothing time is rotateSpeed steps long: 6 at a step of 0.02 s gives 0.12 s.
    TurnToward(unit, goal, velocity, rotateSpeed * deltaTime, deltaTime, memo);
}

const engine::MethodTable& EnemyAttack::Methods() const {
    static const engine::MethodTable t =
        engine::MethodTable(&Behaviour::Methods()).Add("ReadyAction", &EnemyAttack::ReadyAction);
    return t;
}

void EnemyAttack::OnStart() {
    animator = GetComponent<engine::Animator>();
    state = GetComponent<StateBase>();
    agent = GetComponent<engine::NavAgent>();
    // The first blow waits a full atkSpeed from the start, as atkReady begins false.
    if (StateBase* s = state.Get()) Invoke("ReadyAction", s->atkSpeed);
}

void EnemyAttack::OnPhysicsStep() {
    StateBase* self = state.Get();
    if (!self || self->IsDead()) return;
    // Most steps of most monsters: nothing listed and not fighting, so all the decision below
    // would do is drop the target.
    if (self->detected.empty() && self->currentState != STATE::Combat) {
        targetState.Reset();
        return;
    }
    engine::Animator* anim = animator.Get();

    StateBase* target = EngageFirstListed(*self, targetState, agent.Get(), anim);
    if (!target) return;

    const engine::Vector3 goal = target->transform().Position();
    if (engine::Distance(transform().Position(), goal) > self->reach) {
        RunTowards(agent.Get(), anim, goal);
        return;
    }
    StopAndFace(transform(), agent.Get(), anim, goal, velocityRoto, rotateSpeedWhenAtk, engine::Time::Delta(), turnMemo_);
    if (!atkReady) return;
    BlowEffect(*target);
    // Cleared before the timer is set, so one blow books one ReadyAction and the next blow waits
    // atkSpeed seconds.
    atkReady = false;
    if (anim) {
        anim->SetBool("IsAttack", true);
        anim->SetTrigger("Attack");
    }
    Invoke("ReadyAction", self->atkSpeed);
    // The hit comes last: it may kill the target, and nothing after it touches that unit.
    target->TakeDamage(self->atk, kNormalHit);
}

void MonsterAttack::BlowEffect(StateBase& target) {
    if (!isLongAttack) return;
    if (auto* g = gun.Get()) g->fire(target.transform().Position());
}

void WyvernAttack::BlowEffect(StateBase&) {
    if (auto* fire = fireParticle.Get()) fire->Play();
}

void MonsterMovement::OnStart() {
    state = GetComponent<StateBase>();
    agent = GetComponent<engine::NavAgent>();
}

void MonsterMovement::OnPhysicsStep() {
    StateBase* self = state.Get();
    if (!self || self->IsDead()) return;
    KeepMatching(enemies, self->detected, [](const StateBase& unit) { return unit.object().CompareTag("Player"); });

    if (self->detected.empty()) {
        if (self->currentState == STATE::Combat) {
            self->currentState = STATE::Idle;
            Halt(agent.Get());
        }
        return;
    }

    const engine::Vector3 here = transform().Position();
    // The search starts from the first listed unit, whatever its tag, and a tagged one replaces it
    // only when strictly nearer: with the first at 5, one at 8 changes nothing and one at 3 takes
    // over.
    StateBase* target = self->detected.front().Get();
    for (const auto& entry : enemies) {
        StateBase* unit = entry.Get();
        if (!target || engine::Distance(here, target->transform().Position()) >
                           engine::Distance(here, unit->transform().Position()))
            target = unit;
    }
    Aim(targetState, target);
    if (!target) return;
    if (self->currentState == STATE::Moving) return;
    self->currentState = STATE::Combat;

    const engine::Vector3 goal = target->transform().Position();
    if (engine::Distance(here, goal) > self->reach) {
        Chase(agent.Get(), goal);
        return;
    }
    Halt(agent.Get());
    const float dt = engine::Time::Delta();
    TurnToward(transform(), goal, velocityRoto, rotateSpeedWhenAtk * dt, dt, turnMemo_);
}

}  // namespace battle
