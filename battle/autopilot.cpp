#include "battle/autopilot.h"

#include <cmath>
#include <limits>

#include "battle/player_movement.h"
#include "battle/player_state.h"
#include "engine/camera/camera.h"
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

// A unit whose colliders are all off (an arena box before the shield, a boss before its
// countdown ends) cannot be seen by the squad's detectors: standing by it gains nothing.
bool CanBeSeen(const StateBase& unit) {
    for (const engine::Collider* c : unit.object().GetComponents<engine::Collider>())
        if (c->Live()) return true;
    return false;
}
}  // namespace

Autopilot::Autopilot(engine::World& world) : world_(world) {
    pass_ = world.AddPass(engine::FramePass::EndOfFrame, [this] { Decide(); });
}

Autopilot::~Autopilot() {
    LiftFinger();
}

void Autopilot::FindUnits() {
    scannedAt_ = world_.clock().time;
    soldier_ = engine::Handle<PlayerState>(world_.FindFirst<PlayerState>());
    enemies_.clear();
    for (StateBase* unit : world_.FindAll<StateBase>(true))
        if (unit->object().CompareTag("Monster")) enemies_.emplace_back(unit);
    sticks_.clear();
    for (engine::Joystick* stick : world_.FindAll<engine::Joystick>(true)) sticks_.emplace_back(stick);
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
        for (const auto& h : enemies_) {
            StateBase* e = h.Get();
            if (!e || !e->object().ActiveInHierarchy() || e->IsDead() || e->HP <= 0) continue;
            const bool visible = CanBeSeen(*e);
            if (seen && !visible) continue;
            const float d = engine::Distance(at, e->transform().Position());
            if (d < nearest || (visible && !seen)) {
                nearest = d;
                target = e->transform().Position();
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
