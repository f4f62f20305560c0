/*
 * Checks the controls of a character showcase: the step buttons beside a list of options, the
 * swapping of preset characters, and the mouse handling for camera and turntable. Components are
 * attached by hand to a bare world. In the mouse tests, movement is queued in the static Input and
 * takes effect when the world runs a frame; it counts for that frame only. Destroyed objects
 * likewise disappear only with the next frame, so the tests run one before looking for them.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "lobby/camera_movement.h"
#include "lobby/character_rotate.h"
#include "lobby/options_holder.h"
#include "lobby/preset_character.h"
#include "tests/engine/support/expect_near.h"

namespace lobby {
namespace {

using engine::Input;
using engine::Object;
using engine::Quaternion;
using engine::Vector3;
using engine::testing::ExpectNear;

// The expected distances and angles do not contain this value: a wheel movement of 0.5 moves the
// camera by 0.5 whatever the frame length, because mouse input is already an amount per frame.
constexpr float kFrame = 1.0f / 60;

TEST(OptionsHolder, ButtonsFollowTheChoiceAndTheOptionCount) {
    engine::World world;
    Object* o = world.CreateObject("row");
    auto* row = o->AddComponent<OptionsHolder>();
    row->assetList = world.CreateObject("assetList", &o->transform())->AddComponent<engine::Dropdown>();
    row->previousButton = world.CreateObject("previousButton", &o->transform())->AddComponent<engine::Button>();
    row->nextButton = world.CreateObject("nextButton", &o->transform())->AddComponent<engine::Button>();
    struct Case {
        int options, value;
        bool previous, next;
    };
    // Previous needs a value above 0, next a value below the last index. With three options, value
    // 1 enables both and value 2 only previous; a single option enables neither.
    const Case cases[] = {{1, 0, false, false}, {3, 0, false, true}, {3, 1, true, true}, {3, 2, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.options) + " options at " + std::to_string(c.value));
        row->assetList->ClearOptions();
        row->assetList->AddOptions(std::vector<std::string>(static_cast<std::size_t>(c.options), "x"));
        // Sets the value without raising the change event, so the button states can come only from
        // the explicit CheckButtons call. They carry over between cases, so both have to be
        // written on each call.
        row->assetList->SetValueWithoutNotify(c.value);
        row->CheckButtons();
        EXPECT_EQ(row->previousButton->interactable, c.previous);
        EXPECT_EQ(row->nextButton->interactable, c.next);
    }
}

TEST(PresetCharacter, OnePresetAtATimeInTheSwitchersTurnAndOutOfRangeKeepsIt) {
    engine::World world;
    Object* character = world.CreateObject("Ranger");
    // The turned owner shows that a spawned preset takes its rotation from here, while its
    // position comes from the call.
    character->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    auto* presets = character->AddComponent<PresetCharacter>();
    presets->characters = {engine::MakeTemplate("Desert", [](Object&) {}),
                           engine::MakeTemplate("Night", [](Object&) {})};

    presets->ActivateCharacter(0, {1, 0, 2});
    Object* first = presets->GetCurrentCharacter();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Desert");
    // The preset stands at the top level of the world, not under its owner, so moving or removing
    // the owner does not carry it along.
    EXPECT_EQ(first->transform().Parent(), nullptr);
    ExpectNear(first->transform().Position(), {1, 0, 2});
    EXPECT_NEAR(engine::Angle(first->transform().Rotation(), character->transform().Rotation()), 0, 1e-3);

    // With two presets, 2 is the first index past the end. The same pointer afterwards shows that
    // the current character was kept, not spawned again.
    for (int outside : {2, -1}) {
        presets->ActivateCharacter(outside, {5, 5, 5});
        EXPECT_EQ(presets->GetCurrentCharacter(), first) << outside;
    }
    presets->ActivateCharacter(1, {0, 0, 0});
    Object* second = presets->GetCurrentCharacter();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Name(), "Night");
    // The replaced character is only marked at first, so both objects exist until the frame below
    // has run.
    EXPECT_TRUE(first->DestroyRequested());
    world.Frame(kFrame);
    EXPECT_EQ(world.FindByName("Desert"), nullptr);

    presets->DeactivatePreset();
    world.Frame(kFrame);
    EXPECT_EQ(presets->GetCurrentCharacter(), nullptr);
    EXPECT_EQ(world.FindByName("Night"), nullptr);
    presets->DeactivatePreset();  // nothing left to remove
}

class MouseControls : public ::testing::Test {
  protected:
    void SetUp() override {
        // Input is static and outlives the world, so buttons or movement left by another test
        // would leak into this one.
        Input::Reset();
        camera = world.CreateObject("mainCamera");
        camera->transform().SetPosition({0, 1, -4});
        auto* rig = world.CreateObject("CameraMovement")->AddComponent<CameraMovement>();
        rig->mainCamera = camera;
        model = world.CreateObject("Ranger");
        turntable = world.CreateObject("GenerateGUI")->AddComponent<CharacterRotate>();
        turntable->objectToRotate = model;
        // Multiplies the mouse movement: 10 units turn the model by 20 degrees.
        turntable->rotationSpeed = 2;
        world.Frame(kFrame);
    }
    void TearDown() override { Input::Reset(); }

    engine::World world;
    Object* camera = nullptr;
    Object* model = nullptr;
    CharacterRotate* turntable = nullptr;
};

TEST_F(MouseControls, TheWheelMovesTheCameraAlongWorldZAndTheMiddleButtonPitchesIt) {
    camera->transform().SetRotation(Quaternion::Euler(0, 45, 0));  // z stays the world's
    Input::AddAxisMovement("Mouse ScrollWheel", 0.5f);
    Input::AddAxisMovement("Mouse Y", 30);  // no middle button: no pitch
    world.Frame(kFrame);
    // The wheel value is subtracted from z: -4 - 0.5 = -4.5. Had the camera moved along its own
    // axis, the 45 degree turn would have changed x too.
    ExpectNear(camera->transform().Position(), {0, 1, -4.5f});
    EXPECT_NEAR(engine::Angle(camera->transform().Rotation(), Quaternion::Euler(0, 45, 0)), 0, 1e-3);

    // Wheel and pitch in one frame, with no limit on either.
    Input::PressMouseButton(2);
    Input::AddAxisMovement("Mouse ScrollWheel", -3);
    Input::AddAxisMovement("Mouse Y", 100);
    world.Frame(kFrame);
    // The second movement starts from the first result: -4.5 + 3 = -1.5.
    ExpectNear(camera->transform().Position(), {0, 1, -1.5f});
    // One unit of mouse movement is one degree with its sign reversed. The pitch is multiplied on
    // the right, which turns the camera about its own x axis and not the world's.
    const Quaternion pitched = Quaternion::Euler(0, 45, 0) * Quaternion::Euler(-100, 0, 0);
    EXPECT_NEAR(engine::Angle(camera->transform().Rotation(), pitched), 0, 1e-2);
    world.Frame(kFrame);  // held, but no movement
    EXPECT_NEAR(engine::Angle(camera->transform().Rotation(), pitched), 0, 1e-2);
}

TEST_F(MouseControls, TheTurntableTurnsOnlyWhileThePrimaryButtonIsHeld) {
    Input::AddAxisMovement("Mouse X", 10);
    // The movement is used up by this frame even though no button is held; otherwise the turn
    // measured below would be 40 degrees instead of 20.
    world.Frame(kFrame);
    EXPECT_NEAR(engine::Angle(model->transform().Rotation(), Quaternion::Identity()), 0, 1e-3);
    EXPECT_FALSE(turntable->CheckMouseInput());

    Input::PressMouseButton(0);
    Input::AddAxisMovement("Mouse X", 10);
    world.Frame(kFrame);
    EXPECT_TRUE(turntable->CheckMouseInput());
    EXPECT_NEAR(engine::Angle(model->transform().Rotation(), Quaternion::Euler(0, -20, 0)), 0, 1e-2);

    // A destroyed model, or none, is skipped.
    world.Destroy(model);
    world.Frame(kFrame);
    Input::AddAxisMovement("Mouse X", 10);
    world.Frame(kFrame);
    turntable->objectToRotate = nullptr;
    Input::AddAxisMovement("Mouse X", 10);
    world.Frame(kFrame);
}

}  // namespace
}  // namespace lobby
