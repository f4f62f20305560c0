#include "battle/monster_attack.h"

#include "battle/gun.h"
#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/math/mathf.h"

namespace battle {

using STATE = StateBase::STATE;

float YawToward(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector3 d = to - from;
    return engine::Atan2Deg(d.x, d.z);
}

void TurnToward(engine::Transform& unit, engine::Vector3 target, float& velocity, float smoothTime,
                float deltaTime) {
    const float wanted = YawToward(unit.Position(), target);
    const float yaw = engine::SmoothDampAngle(unit.EulerAngles().y, wanted, velocity, smoothTime, deltaTime);
    unit.SetEulerAngles({0, yaw, 0});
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
    targetState = self.detected.front();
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
                 float& velocity, float rotateSpeed, float deltaTime) {
    Halt(agent);
    if (anim) anim->SetBool("IsRun", false);
    TurnToward(unit, goal, velocity, rotateSpeed * deltaTime, deltaTime);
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
    if (StateBase* s = state.Get()) Invoke("ReadyAction", s->atkSpeed);
}

void EnemyAttack::OnPhysicsStep() {
    StateBase* self = state.Get();
    if (!self || self->IsDead()) return;
    engine::Animator* anim = animator.Get();

    StateBase* target = EngageFirstListed(*self, targetState, agent.Get(), anim);
    if (!target) return;

    const engine::Vector3 goal = target->transform().Position();
    if (engine::Distance(transform().Position(), goal) > self->reach) {
        RunTowards(agent.Get(), anim, goal);
        return;
    }
    StopAndFace(transform(), agent.Get(), anim, goal, velocityRoto, rotateSpeedWhenAtk, engine::Time::Delta());
    if (!atkReady) return;
    BlowEffect(*target);
    atkReady = false;
    if (anim) {
        anim->SetBool("IsAttack", true);
        anim->SetTrigger("Attack");
    }
    Invoke("ReadyAction", self->atkSpeed);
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
    enemies.clear();
    for (const auto& entry : self->detected)
        if (StateBase* unit = entry.Get(); unit && unit->object().CompareTag("Player"))
            enemies.push_back(entry);

    if (self->detected.empty()) {
        if (self->currentState == STATE::Combat) {
            self->currentState = STATE::Idle;
            Halt(agent.Get());
        }
        return;
    }

    const engine::Vector3 here = transform().Position();
    StateBase* target = self->detected.front().Get();
    for (const auto& entry : enemies) {
        StateBase* unit = entry.Get();
        if (!target || engine::Distance(here, target->transform().Position()) >
                           engine::Distance(here, unit->transform().Position()))
            target = unit;
    }
    targetState = target;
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
    TurnToward(transform(), goal, velocityRoto, rotateSpeedWhenAtk * dt, dt);
}

}  // namespace battle
