/*
 * Moves the soldier by joystick or by touch, chosen anew on each frame by isJoystick. The joystick
 * path shifts and turns the transform directly, while the touch path gives the navigation agent a
 * destination and watches for arrival. Both keep the animator flags and the soldier's currentState
 * in step with the motion, and both end it through Stop. A missing or dead soldier is left as it
 * is.
 */
#include "battle/player_movement.h"

#include "battle/in_game_ui_manager.h"
#include "battle/player_state.h"
#include "engine/camera/camera.h"
#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "state/data_manager.h"

namespace battle {

using STATE = StateBase::STATE;

// Takes fractions of the screen size, with the edges themselves outside: (0.2, 0.9) is in the
// first area, (0.85, 0.8) in none.
bool PlayerMovement::InHudArea(float rx, float ry) {
    return (rx < 0.4f && ry > 0.83f) || (rx > 0.83f && ry < 0.2f) || (rx > 0.88f && ry > 0.75f) ||
           (0.28f < rx && rx < 0.43f && 0.13f < ry && ry < 0.23f);
}

void PlayerMovement::OnStart() {
    onJoystickOn_ = InGameUIManager::joystickOn.Subscribe([this] { isJoystick = true; });
    onJoystickOff_ = InGameUIManager::joystickOff.Subscribe([this] { isJoystick = false; });
    // Gives the starting mode; after this only the two events change it.
    isJoystick = state::DataManager::joyStickOn();
    agent = GetComponent<engine::NavAgent>();
    animator = GetComponent<engine::Animator>();
    state = GetComponent<PlayerState>();
    layerMask = engine::LayerMask::GetMask({"Environment"});
}

void PlayerMovement::OnFrame() {
    PlayerState* soldier = state.Get();
    if (!soldier || soldier->IsDead()) return;
    if (isJoystick)
        JoystickStep(*soldier);
    else
        TouchStep(*soldier);
}

void PlayerMovement::JoystickStep(PlayerState& soldier) {
    // Looked up on first use, and again on each frame while none is found; without a stick the
    // input counts as 0.
    if (!joystick) joystick = object().world().FindFirst<engine::Joystick>();
    engine::Joystick* stick = joystick.Get();
    const float h = stick ? stick->Horizontal() : 0;
    const float v = stick ? stick->Vertical() : 0;
    if (h == 0 && v == 0) {
        Stop(soldier);
        return;
    }
    // Only the stick's direction matters: a slight push moves as fast as a full one. Without an
    // agent the soldier turns but stays in place.
    const float speed = agent ? agent->speed : 0;
    transform().Translate(engine::Vector3::Forward() * speed * engine::Time::Delta());
    // With h first the angle is measured from the forward axis: h = 0, v = 1 gives 0 degrees and h
    // = 1, v = 0 gives 90.
    transform().SetEulerAngles({0, engine::Atan2Deg(h, v), 0});
    soldier.currentState = STATE::Moving;
    if (auto* anim = animator.Get()) {
        anim->SetBool("IsRun", true);
        anim->SetBool("IsAttack", false);
    }
}

void PlayerMovement::TouchStep(PlayerState& soldier) {
    engine::NavAgent* mover = agent.Get();
    if (engine::Input::TouchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        const float rx = touch.position.x / static_cast<float>(engine::Camera::ScreenWidth());
        const float ry = touch.position.y / static_cast<float>(engine::Camera::ScreenHeight());
        // Leaves the whole step, so the arrival check below is skipped as well while the first
        // touch is on the HUD.
        if (InHudArea(rx, ry)) return;
        if (engine::Camera* cam = engine::Camera::Main()) {
            const auto hit = engine::Physics::Raycast(cam->ScreenPointToRay(touch.position), 100, layerMask);
            if (hit && mover) {
                mover->SetDestination(hit->point);
                // Stop leaves this flag true, so a new destination has to clear it.
                mover->isStopped = false;
                if (auto* anim = animator.Get()) anim->SetBool("IsRun", true);
                soldier.currentState = STATE::Moving;
                if (auto* anim = animator.Get()) anim->SetBool("IsAttack", false);
            }
        }
    }
    if (!mover || mover->RemainingDistance() > 1) return;
    // At 0.8 from the goal a speed of 3 calls Stop, while 0.1 does not, so a soldier already at
    // rest keeps its currentState instead of being set to Idle on each frame.
    if (mover->Velocity().Magnitude() >= 0.2f) Stop(soldier);
}

// Holds the agent without clearing its destination. In joystick mode this runs on each frame the
// stick rests.
void PlayerMovement::Stop(PlayerState& soldier) {
    if (auto* anim = animator.Get()) anim->SetBool("IsRun", false);
    if (auto* mover = agent.Get()) mover->isStopped = true;
    soldier.currentState = STATE::Idle;
}

}  // namespace battle
