/*
 * Keeps lists of units in range from trigger contacts. Entering appends, leaving removes one
 * entry, and a regular prune drops the destroyed and the dead, so a unit that dies inside needs no
 * exit contact. The variants differ in the tag they ask for and in whether they look for the unit
 * on the collider's own object or also on its parents.
 */
#include "battle/detector.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/collider.h"

namespace battle {

void RemoveOne(std::vector<engine::Handle<StateBase>>& list, const StateBase* unit) {
    // Only the first match goes: a living unit that entered with two colliders is listed twice and
    // stays listed until both have left.
    auto it = std::find_if(list.begin(), list.end(), [unit](const auto& h) { return h.Get() == unit; });
    if (it != list.end()) list.erase(it);
}

void PruneDetected(std::vector<engine::Handle<StateBase>>& list) {
    std::erase_if(list, [](const engine::Handle<StateBase>& h) {
        const StateBase* unit = h.Get();
        return !unit || unit->HP <= 0;
    });
}

void Detector::OnStart() {
    state = GetComponent<StateBase>();
}

StateBase* Detector::Served() {
    // Contacts can reach a detector made in the same step, before its start step.
    if (!state) state = GetComponent<StateBase>();
    return state.Get();
}

void Detector::OnTriggerEnter(engine::Collider& other) {
    if (StateBase* served = Served()) Enter(other, *served);
}

void Detector::Enter(engine::Collider& other, StateBase& served) {
    if (!other.object().CompareTag("Monster")) return;
    // A tagged collider with no unit on it or above it adds an empty entry, which the next prune
    // drops.
    served.detected.emplace_back(other.object().GetComponentInParent<StateBase>());
}

void Detector::OnTriggerExit(engine::Collider& other) {
    // Must look the unit up the same way as Enter, or the entry added there would not be found.
    if (StateBase* served = Served())
        RemoveOne(served->detected, other.object().GetComponentInParent<StateBase>());
}

void Detector::OnPhysicsStep() {
    if (StateBase* served = state.Get()) PruneDetected(served->detected);
}

void MonsterDetector::Enter(engine::Collider& other, StateBase& served) {
    if (!other.object().CompareTag("Player")) return;
    // A collider tagged "Player" that is no unit of its own (the soldier's body in the boss
    // arenas) lists nothing: an empty first entry would read as no target.
    if (StateBase* unit = other.object().GetComponent<StateBase>()) served.detected.emplace_back(unit);
}

void MonsterDetector::OnTriggerExit(engine::Collider& other) {
    if (StateBase* served = Served()) RemoveOne(served->detected, other.object().GetComponent<StateBase>());
}

void BotDetector::Enter(engine::Collider& other, StateBase& served) {
    // The list has to be empty, so a second unit entering meanwhile is ignored and is listed only
    // if it enters again after the first is gone.
    if (!other.object().CompareTag("Player1") || !served.detected.empty()) return;
    served.detected.emplace_back(other.object().GetComponent<StateBase>());
}

void AIDetector::OnTriggerEnter(engine::Collider& other) {
    Enter(other);
}

void AIDetector::Enter(engine::Collider& other) {
    detected.emplace_back(other.object().GetComponentInParent<StateBase>());
}

void AIDetector::OnTriggerExit(engine::Collider& other) {
    RemoveOne(detected, other.object().GetComponentInParent<StateBase>());
}

void AIDetector::OnFrame() {
    PruneDetected(detected);
}

}  // namespace battle
