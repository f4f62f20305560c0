#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/joystick.h"

namespace engine {
namespace {

// Reads the input during the frame step, as game code does.
struct Reader : Behaviour {
    std::vector<std::string> seen;
    void OnFrame() override {
        std::string s;
        if (Input::GetKeyDown("escape")) s += "down ";
        if (Input::GetKey("escape")) s += "held ";
        if (Input::GetKeyUp("escape")) s += "up ";
        if (Input::GetMouseButton(2)) s += "middle ";
        if (float wheel = Input::GetAxisRaw("Mouse ScrollWheel"); wheel != 0)
            s += "wheel " + std::to_string(wheel) + " ";
        if (Input::TouchCount() > 0) {
            Touch t = Input::GetTouch(0);
            const char* phases[] = {"began", "moved", "stationary", "ended", "canceled"};
            s += std::string(phases[static_cast<int>(t.phase)]) + " at " + std::to_string(int(t.position.x)) +
                 "," + std::to_string(int(t.position.y)) + " by " + std::to_string(int(t.deltaPosition.x)) +
                 "," + std::to_string(int(t.deltaPosition.y)) + " ";
        }
        seen.push_back(s);
    }
};

class Inputs : public ::testing::Test {
  protected:
    void SetUp() override {
        Input::Reset();
        reader = world.CreateObject("reader")->AddComponent<Reader>();
        world.Frame(1.0f / 60);
        reader->seen.clear();
    }
    void TearDown() override { Input::Reset(); }
    void Frame() { world.Frame(1.0f / 60); }
    World world;
    Reader* reader = nullptr;
};

TEST_F(Inputs, KeyEdgesLastOneFrame) {
    Input::PressKey("escape");
    Frame();
    Frame();
    Input::ReleaseKey("escape");
    Frame();
    Frame();
    EXPECT_EQ(reader->seen, (std::vector<std::string>{"down held ", "held ", "up ", ""}));
}

TEST_F(Inputs, PressAndReleaseFedTogetherHoldForOneFrame) {
    Input::PressKey("escape");
    Input::ReleaseKey("escape");
    Input::AddAxisMovement("Mouse ScrollWheel", 0.1f);  // fed after the release: waits with it
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(reader->seen, (std::vector<std::string>{"down held ", "up wheel 0.100000 ", ""}));
}

TEST_F(Inputs, AxisMovementAddsUpForOneFrameAndButtonsStayHeld) {
    Input::AddAxisMovement("Mouse ScrollWheel", 0.25f);
    Input::AddAxisMovement("Mouse ScrollWheel", 0.25f);
    Input::PressMouseButton(2);
    Input::PressMouseButton(99);  // no such button: ignored
    Frame();
    Frame();
    Input::ReleaseMouseButton(2);
    Frame();
    EXPECT_EQ(reader->seen, (std::vector<std::string>{"middle wheel 0.500000 ", "middle ", ""}));
    EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 0);
    EXPECT_FALSE(Input::GetMouseButton(-1));
}

TEST_F(Inputs, TouchGoesThroughItsPhases) {
    Input::BeginTouch(7, {100, 200});
    Input::MoveTouch(7, {150, 260});  // waits: the touch is seen beginning first
    Frame();
    Frame();
    Frame();
    Input::EndTouch(7);
    Frame();
    Frame();
    EXPECT_EQ(reader->seen,
              (std::vector<std::string>{"began at 100,200 by 0,0 ", "moved at 150,260 by 50,60 ",
                                        "stationary at 150,260 by 0,0 ", "ended at 150,260 by 0,0 ", ""}));
    EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
}

TEST(InputWorlds, NewWorldStartsWithNothingHeld) {
    Input::Reset();
    auto first = std::make_unique<World>();
    Input::PressKey("escape");
    Input::BeginTouch(1, {10, 10});
    first->Frame(1.0f / 60);
    ASSERT_TRUE(Input::GetKey("escape"));
    first.reset();
    World second;
    EXPECT_FALSE(Input::GetKey("escape"));
    EXPECT_EQ(Input::TouchCount(), 0);
    // The new world's frames drive the input from now on.
    Input::PressKey("escape");
    second.Frame(1.0f / 60);
    EXPECT_TRUE(Input::GetKey("escape"));
    Input::Reset();
}

TEST(JoystickAxes, StayInsideTheUnitCircle) {
    World world;
    auto* stick = world.CreateObject("stick")->AddComponent<Joystick>();
    struct Case {
        float h, v, wantH, wantV;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float diag = 1 / std::sqrt(2.0f);
    for (Case c : {Case{0.3f, -0.4f, 0.3f, -0.4f}, Case{3, 0, 1, 0}, Case{1, 1, diag, diag},
                   Case{1e30f, -1e30f, diag, -diag}, Case{nan, 0.5f, 0, 0.5f}}) {
        stick->SetAxes(c.h, c.v);
        EXPECT_NEAR(stick->Horizontal(), c.wantH, 1e-6f) << c.h << "," << c.v;
        EXPECT_NEAR(stick->Vertical(), c.wantV, 1e-6f) << c.h << "," << c.v;
    }
    stick->deadZone = 0.6f;
    stick->SetAxes(0.3f, 0.4f);
    EXPECT_EQ(stick->Direction(), Vector2());
    stick->SetAxes(0.3f, 0.6f);
    EXPECT_FLOAT_EQ(stick->Vertical(), 0.6f);
    stick->Release();
    EXPECT_EQ(stick->Horizontal(), 0);
}

}  // namespace
}  // namespace engine
