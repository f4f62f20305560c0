#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/components_seen.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class Joystick;
class Object;
class World;
}
namespace battle {

class StateBase;
class PlayerState;

// Plays a stage as a player would, through the input the soldier's movement reads: touches on
// the ground in the default touch mode, the joystick's axes when the stored joystick setting is
// on. It heads for the nearest monster while nothing is in reach and stands still while the
// auto-fire works. It writes no stored setting.
class Autopilot {
  public:
    explicit Autopilot(engine::World& world);
    ~Autopilot();
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;

    // While set, the pilot walks to the point (an arena's start zone) instead of fighting.
    void HeadFor(std::optional<engine::Vector3> point) { goal_ = point; }

    // Benches: while on, the pilot adds the wall-clock time of its own work to SecondsSpent().
    void MeasureOwnTime(bool on) { measuring_ = on; }
    double SecondsSpent() const { return spent_; }

  private:
    // A monster of the last look, with its colliders kept until its component list changes.
    struct Enemy {
        engine::Handle<StateBase> unit;
        engine::ComponentsSeen seen;
        std::vector<engine::Handle<engine::Collider>> colliders;
    };
    // What the last look found on an object (by its creation order), valid while its component
    // list stays the same: only objects holding a unit or a stick are type-tested again.
    struct Seen {
        std::uint64_t order = 0;
        engine::ComponentsSeen seen;
        bool unit = false;
        bool stick = false;
    };

    // After each frame: the input the next frame reads.
    void Decide();
    void DecideNow();
    bool CanBeSeen(Enemy& enemy);
    void AddEnemy(StateBase& unit);
    void Touch(PlayerState& soldier, engine::Vector3 toward);
    void LiftFinger();
    void FindUnits();
    void Note(engine::Object& o, bool unit, bool stick);
    void Hold(engine::Object& o, const Seen& found);
    engine::Joystick* ActiveStick() const;

    engine::World& world_;
    engine::Subscription pass_;
    engine::Handle<PlayerState> soldier_;
    std::vector<Enemy> enemies_;
    std::size_t enemyCount_ = 0;  // enemies_ keeps its slots (and their buffers) between looks
    std::vector<engine::Handle<engine::Joystick>> sticks_;
    std::vector<Seen> seen_, seenBefore_;
    // The objects holding a unit or a stick at the last full look, in its order, and the count
    // of structure changes it was made at (engine::StructureChanges).
    struct Holder {
        engine::Handle<engine::Object> object;
        bool unit = false;
        bool stick = false;
    };
    std::vector<Holder> holders_;
    std::uint64_t lookedAt_ = static_cast<std::uint64_t>(-1);
    bool fingerDown_ = false;
    double scannedAt_ = -1;
    std::optional<engine::Vector3> goal_;
    bool measuring_ = false;
    double spent_ = 0;
};

}  // namespace battle
