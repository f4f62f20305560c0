#include "battle/autopilot.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "battle/player_movement.h"
#include "battle/player_state.h"
#include "engine/camera/camera.h"
#include "engine/core/structure_changes.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/joystick.h"
#include "engine/physics/collider.h"
#include "state/data_manager.h"

namespace battle {

namespace {
constexpr int kFinger = 0;
// The longest walk one touch asks for: short hops keep the heading fresh as monsters move.
constexpr float kHop = 4;
// Seconds of battle between two looks for units.
constexpr double kRescan = 1;
// Room for the colliders on a unit's own object (a monster carries its body there), to spare.
constexpr std::size_t kFewColliders = 4;
}  // namespace

Autopilot::Autopilot(engine::World& world) : world_(world) {
    pass_ = world.AddPass(engine::FramePass::EndOfFrame, [this] { Decide(); });
}

Autopilot::~Autopilot() {
    LiftFinger();
}

// The same monsters and sticks, in the same order, as World::FindAll<StateBase>(true) (those
// tagged "Monster") and World::FindAll<Joystick>(true), without type-testing every component of
// every object again: the last look's findings per object stay while its components do.
void Autopilot::FindUnits() {
    scannedAt_ = world_.clock().time;
    soldier_ = engine::Handle<PlayerState>(world_.FindFirst<PlayerState>());
    sticks_.clear();
    enemyCount_ = 0;
    const std::uint64_t changes = engine::StructureChanges::Count();
    if (changes == lookedAt_) {
        // No object made or gone and no component list changed since the last look: it would
        // keep every entry and reach the same objects in the same order. Only what those say
        // now (their tags, their units, a destroy request) is read again.
        for (const Holder& h : holders_)
            if (engine::Object* o = h.object.Get(); o && !o->DestroyRequested()) Note(*o, h.unit, h.stick);
        return;
    }
    lookedAt_ = changes;
    holders_.clear();
    // While the objects are the ones of the last look, each with the same components, the last
    // look's entries stand where they are: nothing is moved. From the first object that differs
    // on, the rest of the entries are merged as objects come.
    std::size_t kept = 0;
    bool merging = false;
    std::size_t before = 0;
    for (engine::Object* o : world_.LiveObjects()) {
        if (o->DestroyRequested()) continue;
        if (!merging) {
            if (kept < seen_.size() && seen_[kept].order == o->CreationOrder() && seen_[kept].seen.Same(*o)) {
                if (const Seen& found = seen_[kept++]; found.unit || found.stick) Hold(*o, found);
                continue;
            }
            // The entries from here on become the ones to merge with.
            seenBefore_.clear();
            for (std::size_t i = kept; i < seen_.size(); ++i) seenBefore_.push_back(std::move(seen_[i]));
            seen_.resize(kept);
            merging = true;
        }
        // Both lists are in creation order: what the last look had before this object is gone.
        while (before < seenBefore_.size() && seenBefore_[before].order < o->CreationOrder()) ++before;
        if (before < seenBefore_.size() && seenBefore_[before].order == o->CreationOrder() &&
            seenBefore_[before].seen.Same(*o)) {
            seen_.push_back(std::move(seenBefore_[before]));
        } else {
            Seen& found = seen_.emplace_back();
            found.order = o->CreationOrder();
            found.seen.Note(*o);
            for (const auto& c : o->Components()) {
                found.unit = found.unit || dynamic_cast<StateBase*>(c.get());
                found.stick = found.stick || dynamic_cast<engine::Joystick*>(c.get());
            }
        }
        if (const Seen& found = seen_.back(); found.unit || found.stick) Hold(*o, found);
    }
    if (!merging) seen_.resize(kept);  // objects gone from the end
}

// For an object that holds a unit or a stick: the object's own lookup answers which components
// they are, kept while its components stay, so a monster's are not type-tested again at every look.
void Autopilot::Note(engine::Object& o, bool unit, bool stick) {
    if (unit && o.CompareTag("Monster"))
        for (StateBase* u : o.ComponentsOf<StateBase>()) AddEnemy(*u);
    if (stick)
        for (engine::Joystick* s : o.ComponentsOf<engine::Joystick>()) sticks_.emplace_back(s);
}

// Notes the object and keeps it for the looks that find nothing changed.
void Autopilot::Hold(engine::Object& o, const Seen& found) {
    holders_.push_back({engine::Handle<engine::Object>(&o), found.unit, found.stick});
    Note(o, found.unit, found.stick);
}

// Keeps the slot's collider list when the slot holds the same unit as at the last look. A new
// slot has room for a few colliders: its first look at them may come on any later frame.
void Autopilot::AddEnemy(StateBase& unit) {
    if (enemyCount_ == enemies_.size()) enemies_.emplace_back().colliders.reserve(kFewColliders);
    Enemy& slot = enemies_[enemyCount_++];
    if (slot.unit.Get() == &unit) return;
    slot.unit = engine::Handle<StateBase>(&unit);
    slot.seen.Forget();
}

// A unit whose colliders are all off (an arena box before the shield, a boss before its
// countdown ends) cannot be seen by the squad's detectors: standing by it gains nothing.
bool Autopilot::CanBeSeen(Enemy& enemy) {
    const engine::Object& o = enemy.unit->object();
    if (!enemy.seen.Same(o)) {
        enemy.colliders.clear();
        for (const auto& c : o.Components())
            if (auto* collider = dynamic_cast<engine::Collider*>(c.get())) enemy.colliders.emplace_back(collider);
        enemy.seen.Note(o);
    }
    for (const auto& h : enemy.colliders)
        if (const engine::Collider* c = h.Get(); c && c->Live()) return true;
    return false;
}

// What World::FindFirst would find among the sticks of the last look, without scanning every
// component of every object each frame: a stick belongs to a scene's HUD, made with the scene.
engine::Joystick* Autopilot::ActiveStick() const {
    for (const auto& h : sticks_) {
        engine::Joystick* stick = h.Get();
        if (stick && stick->object().ActiveInHierarchy() && !stick->object().DestroyRequested()) return stick;
    }
    return nullptr;
}

void Autopilot::LiftFinger() {
    if (!fingerDown_) return;
    engine::Input::EndTouch(kFinger);
    fingerDown_ = false;
}

void Autopilot::Decide() {
    if (!measuring_) return DecideNow();
    const auto start = std::chrono::steady_clock::now();
    DecideNow();
    spent_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Autopilot::DecideNow() {
    LiftFinger();  // a touch lasts one frame
    if (!soldier_ || world_.clock().time - scannedAt_ >= kRescan) FindUnits();
    PlayerState* soldier = soldier_.Get();
    engine::Joystick* stick = ActiveStick();
    const bool joystickMode = state::DataManager::joyStickOn();
    auto rest = [&] {
        if (stick) stick->Release();
    };
    if (!soldier || soldier->IsDead()) return rest();

    const engine::Vector3 at = soldier->transform().Position();
    float nearest = std::numeric_limits<float>::infinity();
    engine::Vector3 target;
    if (goal_) {
        // A point to walk to: within a unit counts as there, whatever the reach.
        target = *goal_;
        const float d = engine::Distance(at, target);
        nearest = d < 1 ? 0 : d + soldier->reach;
    } else {
        // The nearest unit the squad can see; only when none can be seen, the nearest of the rest.
        bool seen = false;
        for (std::size_t i = 0; i < enemyCount_; ++i) {
            Enemy& enemy = enemies_[i];
            StateBase* e = enemy.unit.Get();
            if (!e || !e->object().ActiveInHierarchy() || e->IsDead() || e->HP <= 0) continue;
            const engine::Vector3 position = e->transform().Position();
            const float d = engine::Distance(at, position);
            // Once a unit that can be seen is chosen, only a nearer one can take its place: the
            // colliders of the others need no look.
            if (seen && !(d < nearest)) continue;
            const bool visible = CanBeSeen(enemy);
            if (seen && !visible) continue;
            if (d < nearest || (visible && !seen)) {
                nearest = d;
                target = position;
                seen = visible;
            }
        }
    }
    // Nothing left, or something in reach: stand still and let the auto-fire work.
    if (!std::isfinite(nearest) || nearest < soldier->reach) return rest();

    if (joystickMode) {
        if (!stick) return;
        const float dx = target.x - at.x, dz = target.z - at.z;
        const float len = std::sqrt(dx * dx + dz * dz);
        if (len > 0) stick->SetAxes(dx / len, dz / len);
        return;
    }
    rest();
    // One touch per walk: a soldier still walking keeps its way until it stops.
    if (soldier->currentState == StateBase::STATE::Moving) return;
    Touch(*soldier, target);
}

void Autopilot::Touch(PlayerState& soldier, engine::Vector3 toward) {
    engine::Camera* cam = engine::Camera::Main();
    if (!cam) return;
    const engine::Vector3 at = soldier.transform().Position();
    engine::Vector3 way = toward - at;
    way.y = 0;
    const float length = way.Magnitude();
    if (length <= 0) return;
    // Stop a little inside reach, at most one hop away; never closer than two units, so the
    // soldier is still walking when it arrives and its movement stops it.
    const float walk = std::fmin(std::fmax(length - soldier.reach * 0.5f, 2.0f), kHop);
    const float w = static_cast<float>(engine::Camera::ScreenWidth());
    const float h = static_cast<float>(engine::Camera::ScreenHeight());
    for (float part : {1.0f, 0.75f, 0.5f}) {
        const engine::Vector3 point = at + way * (walk * part / length);
        const engine::Vector3 screen = cam->WorldToScreenPoint(point);
        if (screen.z <= 0 || screen.x < 0 || screen.y < 0 || screen.x >= w || screen.y >= h) continue;
        if (PlayerMovement::InHudArea(screen.x / w, screen.y / h)) continue;
        engine::Input::BeginTouch(kFinger, {screen.x, screen.y});
        fingerDown_ = true;
        return;
    }
}

}  // namespace battle
