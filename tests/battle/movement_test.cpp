/*
 * Steers the player's soldier with simulated touches and a joystick and checks when it walks, when
 * it stops and which touches it ignores. Build sets up the ground, the camera and the soldier;
 * Touch turns fractions of the screen into a position, and the frame that runs next acts on it.
 * Input is shared by all tests, so the fixture resets it before and after each one.
 */
#include "battle/player_movement.h"

#include <gtest/gtest.h>

#include "battle/move_lock.h"
#include "battle/player_state.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/ground_plane.h"
#include "engine/physics/layers.h"
#include "state/data_manager.h"
#include "tests/battle/battle_fixture.h"

namespace battle {
namespace {

using state::DataManager;
using STATE = StateBase::STATE;

// The soldier on a ground plane, seen from a camera high above it looking straight down, so
// that the screen centre is the point below the camera.
class Movement : public testing::BattleTest {
  protected:
    Movement() { engine::Input::Reset(); }
    ~Movement() override { engine::Input::Reset(); }

    void Build() {
        engine::Object* ground = world.CreateObject("Ground");
        // Touches look for ground on the Environment layer alone; on another layer the plane would
        // not be found and the soldier would never walk.
        ground->SetLayer(engine::LayerMask::NameToLayer("Environment"));
        ground->AddComponent<engine::GroundPlane>();
        engine::Object* cam = world.CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({10, 30, 10});
        cam->transform().SetEulerAngles({90, 0, 0});
        cam->AddComponent<engine::Camera>();
        engine::Object* o = world.CreateObject("Player");
        o->SetTag("Player");
        o->AddComponent<engine::NavAgent>();
        soldier = o->AddComponent<PlayerState>();
        movement = o->AddComponent<PlayerMovement>();
        RunFrames(1);
    }
    void Touch(float rx, float ry) {
        engine::Input::BeginTouch(0, {rx * engine::Camera::ScreenWidth(), ry * engine::Camera::ScreenHeight()});
    }

    PlayerState* soldier = nullptr;
    PlayerMovement* movement = nullptr;
};

TEST_F(Movement, HudAreasSwallowTouches) {
    struct Case {
        float rx, ry;
        bool hud;
    };
    // Several cases sit close to the edge of an area: (0.39, 0.84) is still inside where (0.4,
    // 0.9) is not, and (0.3, 0.2) is inside where (0.28, 0.2) is not.
    for (Case c : {Case{0.1f, 0.9f, true}, Case{0.4f, 0.9f, false}, Case{0.39f, 0.84f, true},
                   Case{0.9f, 0.1f, true}, Case{0.83f, 0.1f, false}, Case{0.9f, 0.8f, true},
                   Case{0.3f, 0.2f, true}, Case{0.28f, 0.2f, false}, Case{0.5f, 0.5f, false}})
        EXPECT_EQ(PlayerMovement::InHudArea(c.rx, c.ry), c.hud) << c.rx << ", " << c.ry;
}

TEST_F(Movement, ATouchOnTheGroundWalksThereAndStops) {
    Build();
    Touch(0.1f, 0.9f);
    RunFrames(2);
    EXPECT_EQ(soldier->currentState, STATE::Idle) << "a touch in a HUD corner moves nothing";
    // Finger 0 is lifted and a frame run before it is used again, so that the next touch counts as
    // a new one.
    engine::Input::EndTouch(0);
    RunFrames(1);

    Touch(0.5f, 0.5f);
    RunFrames(1);
    // Lifting the finger does not end the walk: the soldier goes on to the point that was touched.
    engine::Input::EndTouch(0);
    EXPECT_EQ(soldier->currentState, STATE::Moving);
    // The way from the origin to (10, 0, 10) is about 14.1 long. The 1.1 below leaves room for
    // stopping a little short of the point.
    RunSeconds(6);
    EXPECT_EQ(soldier->currentState, STATE::Idle);
    const engine::Vector3 p = soldier->transform().Position();
    EXPECT_LT(engine::Distance(p, {10, 0, 10}), 1.1f);
}

TEST_F(Movement, LockedTouchesMeetNoGroundUntilShortlyAfterTheRelease) {
    Build();
    auto* lock = world.CreateObject("Panel")->AddComponent<MoveLock>();
    RunFrames(1);
    lock->Lock();
    EXPECT_EQ(movement->layerMask, 1u << 31) << "the bit of the layer named \"\"";
    Touch(0.5f, 0.5f);
    RunFrames(2);
    EXPECT_EQ(soldier->currentState, STATE::Idle);
    engine::Input::EndTouch(0);
    lock->Unlock();
    // The release works with a delay: 0.05 s after Unlock the mask is still the locked one, and by
    // 0.15 s it is back to Environment. A touch in between still meets no ground.
    RunSeconds(0.05);
    EXPECT_EQ(movement->layerMask, 1u << 31);
    RunSeconds(0.1);
    EXPECT_EQ(movement->layerMask, engine::LayerMask::GetMask({"Environment"}));
    Touch(0.5f, 0.5f);
    RunFrames(1);
    EXPECT_EQ(soldier->currentState, STATE::Moving);
}

TEST_F(Movement, JoystickWalksAlongTheFacingAndStopsAtRest) {
    // Stored before Build, because the soldier's components start in the frame that Build runs.
    DataManager::joyStickOn(true);
    Build();
    auto* stick = world.CreateObject("Joystick")->AddComponent<engine::Joystick>();
    // Full right on the stick means a heading of 90 degrees about y, which is the +x direction;
    // that is why x is compared below.
    stick->SetAxes(1, 0);
    RunFrames(1);
    EXPECT_EQ(soldier->currentState, STATE::Moving);
    EXPECT_NEAR(soldier->transform().EulerAngles().y, 90, 1e-3);
    const engine::Vector3 before = soldier->transform().Position();
    RunFrames(30);
    EXPECT_GT(soldier->transform().Position().x, before.x + 1);
    stick->Release();
    RunFrames(1);
    EXPECT_EQ(soldier->currentState, STATE::Idle) << "at rest the soldier stops at once";
}

}  // namespace
}  // namespace battle
