#pragma once

#include <vector>

#include "battle/state_base.h"

namespace battle {

// Keeps its unit's `detected` list from the trigger contacts of the volumes on its object.
// Entering is the one step the variants change; leaving and pruning are shared.
class Detector : public engine::Behaviour {
  public:
    engine::Handle<StateBase> state;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  protected:
    void OnStart() override;
    void OnPhysicsStep() override;
    virtual void Enter(engine::Collider& other, StateBase& served);
    StateBase* Served();
};

// Carried by enemies: lists the "Player"-tagged unit on the entering collider's own object, and
// a leaving collider takes off only the unit on its own object.
class MonsterDetector : public Detector {
  public:
    void OnTriggerExit(engine::Collider& other) override;

  protected:
    void Enter(engine::Collider& other, StateBase& served) override;
};

// Lists one "Player1"-tagged unit at a time.
class BotDetector : public Detector {
  protected:
    void Enter(engine::Collider& other, StateBase& served) override;
};

// The targeting list of a support unit: every unit that enters, whatever its tag; pruned once
// per frame.
class AIDetector : public engine::Behaviour {
  public:
    std::vector<engine::Handle<StateBase>> detected;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  protected:
    void OnFrame() override;
    virtual void Enter(engine::Collider& other);
};

// Removes one entry of `unit` (an empty handle matches empty entries); nothing when unlisted.
void RemoveOne(std::vector<engine::Handle<StateBase>>& list, const StateBase* unit);
// Drops entries that are gone or at 0 hit points, as each physics step (or frame) does.
void PruneDetected(std::vector<engine::Handle<StateBase>>& list);

}  // namespace battle
