/*
 * Keeps support units near their follow point. For the drones, one routine renews the agent's
 * destination every second outside combat, while another watches the distance and, when it grows
 * too large, switches the shared state to Moving so that SupportAttack holds fire; RestartCombat
 * ends that after 2 s. The medic only follows.
 */
#include "battle/drone_movement.h"

#include "battle/skill_manager.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/checked.h"
#include "state/data_manager.h"

namespace battle {

using state::DataManager;
using STATE = DroneState::STATE;

namespace {
void HeadFor(engine::NavAgent* agent, const engine::Object* point) {
    if (!agent || !point) return;
    agent->SetDestination(point->transform().Position());
    agent->isStopped = false;
}
}  // namespace

const engine::MethodTable& DroneMovement::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("RestartCombat", &DroneMovement::RestartCombat)
                                             .Add("boostSkillEnd", &DroneMovement::boostSkillEnd);
    return t;
}

void DroneMovement::OnStart() {
    state = GetComponent<DroneState>();
    agent = GetComponent<engine::NavAgent>();
    StartRoutine(MoveToPlayer());
    StartRoutine(CalculateDistance());
    isAfterStart = true;
    engine::NavAgent* a = agent.Get();
    if (a && DataManager::ownBoots()) a->speed += 2;
    onBoost_ = SkillManager::boostAction.Subscribe([this] { boostSkill(); });
    // Taken after the boots bonus, so the end of a boost returns to a speed that includes it: 4 +
    // 2 is kept as 6, a whole number.
    originalSpd = a ? engine::ToInt32Saturating(a->speed) : 0;
}

void DroneMovement::OnEnable() {
    // OnStart launches both routines itself; starting them here before it has run would leave two
    // of each.
    if (!isAfterStart) return;
    StartRoutine(MoveToPlayer());
    StartRoutine(CalculateDistance());
}

void DroneMovement::OnDisable() {
    StopAllRoutines();
}

void DroneMovement::OnDestroy() {
    StopAllRoutines();
    // The callback captures this object, so the subscription must not outlive it.
    onBoost_.Reset();
}

engine::Routine DroneMovement::MoveToPlayer() {
    for (;;) {
        const DroneState* s = state.Get();
        // While it fights the agent keeps its last destination.
        if (!s || s->currentState != STATE::Combat) HeadFor(agent.Get(), target.Get());
        co_await engine::WaitSeconds{1};
    }
}

engine::Routine DroneMovement::CalculateDistance() {
    // Setting IsMoving ends this loop after its 1 s wait; RestartCombat starts a fresh one after 2
    // s, so the two do not overlap.
    while (!IsMoving) {
        const engine::Object* point = target.Get();
        if (point &&
            (point->transform().Position() - transform().Position()).SqrMagnitude() > kCatchUpSqrDistance) {
            IsMoving = true;
            if (DroneState* s = state.Get()) s->currentState = STATE::Moving;
            Invoke("RestartCombat", 2);
        }
        co_await engine::WaitSeconds{1};
    }
}

void DroneMovement::RestartCombat() {
    if (DroneState* s = state.Get()) s->currentState = STATE::Idle;
    IsMoving = false;
    // If the unit is inactive now, OnEnable starts the routine later.
    if (object().ActiveInHierarchy()) StartRoutine(CalculateDistance());
}

void DroneMovement::boostSkill() {
    engine::NavAgent* a = agent.Get();
    if (!a) return;
    // The factor is a percentage: at level 2 it is 20 + 130 = 150, so a speed of 6 becomes 9.
    const float factor = static_cast<float>(
        engine::SaturatingAdd(engine::SaturatingMul(10, DataManager::boostLevelNum()), 130));
    a->speed = a->speed * factor / 100.0f;
    Invoke("boostSkillEnd", 6);
}

void DroneMovement::boostSkillEnd() {
    if (engine::NavAgent* a = agent.Get()) a->speed = static_cast<float>(originalSpd);
}

void MedicMovement::OnStart() {
    agent = GetComponent<engine::NavAgent>();
    StartRoutine(MoveToPlayer());
    isAfterStart = true;
}

void MedicMovement::OnEnable() {
    if (isAfterStart) StartRoutine(MoveToPlayer());
}

void MedicMovement::OnDestroy() {
    StopAllRoutines();
}

engine::Routine MedicMovement::MoveToPlayer() {
    for (;;) {
        // There is no combat check here, so the destination is renewed every second whatever the
        // medic is doing.
        HeadFor(agent.Get(), target.Get());
        co_await engine::WaitSeconds{1};
    }
}

}  // namespace battle
