/*
 * Operates widgets through UiDriver by slash-separated hierarchy paths, as a script would, and
 * checks both the effect and the error text of a refusal. SetUp builds one canvas whose button and
 * press events are bound by name to a Counter, so a press is seen as a changed count. Refusals are
 * checked through a false return, in one test with LastError as well. The other widgets are
 * watched with listeners that write to one shared list, which also fixes the order of their
 * events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/press_events.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_driver.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class Counter : public Behaviour {
  public:
    int opened = 0;
    // Goes up on Lock and down on Unlock, so a matched press and release bring it back to zero.
    int locked = 0;
    void Open() { opened++; }
    void Lock() { locked++; }
    void Unlock() { locked--; }
    const MethodTable& Methods() const override {
        // Built once and chained to the base class's table. The strings are the names AddBinding
        // is given, so renaming one here breaks the bindings in SetUp that use it.
        static const MethodTable t = MethodTable(&Behaviour::Methods())
                                         .Add("Open", &Counter::Open)
                                         .Add("Lock", &Counter::Lock)
                                         .Add("Unlock", &Counter::Unlock);
        return t;
    }
};

// Canvas/Panel/{Button, Toggle, Dropdown, Coupon, Label}, and a second root also named Canvas.
class Driver : public ::testing::Test {
  protected:
    void SetUp() override {
        // Made first because the bindings below take a reference to it.
        counter = world.CreateObject("Manager")->AddComponent<Counter>();
        world.CreateObject("Canvas");  // an earlier root of the same name without the path
        Object* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        panel = world.CreateObject("Panel", &canvas->transform());
        button = Child("Button")->AddComponent<Button>();
        button->onClick.AddBinding(*counter, "Open");
        toggle = Child("Toggle")->AddComponent<Toggle>();
        dropdown = Child("Dropdown")->AddComponent<Dropdown>();
        // The entries get indices 0 to 2; the tests choose by either text or index.
        dropdown->AddOptions(std::vector<std::string>{"Normal", "Hard", "Very Hard"});
        coupon = Child("Coupon")->AddComponent<InputField>();
        // Has text but no Button, which the refusal test relies on.
        label = Child("Label")->AddComponent<Text>();
        label->text = "Play Info";
        auto* press = Child("Stick")->AddComponent<PressEvents>();
        press->onPress.AddBinding(*counter, "Lock");
        press->onRelease.AddBinding(*counter, "Unlock");
    }
    Object* Child(const char* name) { return world.CreateObject(name, &panel->transform()); }

    World world;
    // Must stay below world: members are initialised in the order they are declared, and the
    // driver is built from the world.
    UiDriver ui{world};
    Counter* counter = nullptr;
    Object* panel = nullptr;
    Button* button = nullptr;
    Toggle* toggle = nullptr;
    Dropdown* dropdown = nullptr;
    InputField* coupon = nullptr;
    Text* label = nullptr;
};

TEST_F(Driver, PressReachesTheMethodBoundByName) {
    EXPECT_EQ(ui.FindWidget<Button>("Canvas/Panel/Button"), button);
    EXPECT_TRUE(ui.Press("Canvas/Panel/Button"));
    EXPECT_EQ(counter->opened, 1);
    // PressDown and PressUp are separate halves, so the count can be read while the stick is held.
    EXPECT_TRUE(ui.PressDown("Canvas/Panel/Stick"));
    EXPECT_EQ(counter->locked, 1);
    EXPECT_TRUE(ui.PressUp("Canvas/Panel/Stick"));
    EXPECT_EQ(counter->locked, 0);
}

TEST_F(Driver, PressIsRefusedUnlessTheButtonIsUsable) {
    struct Case {
        const char* name;
        // spoil makes the button unusable in one way and mend undoes exactly that, so each case
        // fails for its own reason alone.
        std::function<void()> spoil;
        std::function<void()> mend;
        std::string error;
    };
    std::vector<Case> cases{
        {"not interactable", [&] { button->interactable = false; }, [&] { button->interactable = true; },
         "'Canvas/Panel/Button' is not interactable"},
        {"parent inactive", [&] { panel->SetActive(false); }, [&] { panel->SetActive(true); },
         "'Canvas/Panel/Button' is inactive"},
        {"disabled", [&] { button->SetEnabled(false); }, [&] { button->SetEnabled(true); },
         "'Canvas/Panel/Button' is disabled"},
    };
    for (auto& c : cases) {
        c.spoil();
        EXPECT_FALSE(ui.Press("Canvas/Panel/Button")) << c.name;
        EXPECT_EQ(ui.LastError(), c.error) << c.name;
        // Without this the next case would start with two faults and might report the wrong one.
        c.mend();
    }
    // None of the refused presses got through to the bound method.
    EXPECT_EQ(counter->opened, 0);
    EXPECT_FALSE(ui.Press("Canvas/Panel/Missing"));
    EXPECT_EQ(ui.LastError(), "no object at 'Canvas/Panel/Missing'");
    EXPECT_FALSE(ui.Press("Canvas/Panel/Label"));
    EXPECT_EQ(ui.LastError(), "'Canvas/Panel/Label' has no button");
}

// A panel destroyed and rebuilt under the same name in one frame: the path finds the new one.
TEST_F(Driver, PathsSkipObjectsWhoseDestroyIsPending) {
    // No frame runs in this test, so the old button's destroy stays pending throughout and the
    // lookups must pass it over.
    world.Destroy(&button->object());
    EXPECT_EQ(ui.Find("Canvas/Panel/Button"), nullptr);
    auto* rebuilt = Child("Button")->AddComponent<Button>();
    EXPECT_EQ(ui.FindWidget<Button>("Canvas/Panel/Button"), rebuilt);
}

TEST_F(Driver, SetsTogglesChoosesEntriesAndTypes) {
    std::vector<std::string> heard;
    toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on ? "on" : "off"); });
    dropdown->onValueChanged.AddListener([&](int v) { heard.push_back("choice " + std::to_string(v)); });
    coupon->onEndEdit.AddListener([&](const std::string& s) { heard.push_back("coupon " + s); });

    // Succeeds because the toggle is already in the state asked for, but raises no event: the list
    // below starts with "off".
    EXPECT_TRUE(ui.SetToggle("Canvas/Panel/Toggle", true));  // already on
    EXPECT_TRUE(ui.SetToggle("Canvas/Panel/Toggle", false));
    EXPECT_TRUE(ui.ChooseDropdown("Canvas/Panel/Dropdown", "Very Hard"));
    EXPECT_FALSE(ui.ChooseDropdown("Canvas/Panel/Dropdown", "Easy"));
    // One past the last index is refused here, whereas Dropdown::SetValue called directly settles
    // on the last option.
    EXPECT_FALSE(ui.ChooseDropdown("Canvas/Panel/Dropdown", 3));
    EXPECT_TRUE(ui.ChooseDropdown("Canvas/Panel/Dropdown", 0));
    // Typing also ends the edit, which is why onEndEdit is heard without a further call.
    EXPECT_TRUE(ui.Type("Canvas/Panel/Coupon", "QUARNIX2024"));
    toggle->interactable = false;
    EXPECT_FALSE(ui.SetToggle("Canvas/Panel/Toggle", true));
    EXPECT_THAT(heard, ElementsAre("off", "choice 2", "choice 0", "coupon QUARNIX2024"));
}

TEST_F(Driver, VisibleTextsAreTheShownOnesInHierarchyOrder) {
    auto* hidden = Child("Hidden")->AddComponent<Text>();
    hidden->text = "hidden";
    hidden->object().SetActive(false);
    auto* off = Child("Off")->AddComponent<Text>();
    off->text = "off";
    off->SetEnabled(false);
    auto* caption = world.CreateObject("Caption", &dropdown->transform())->AddComponent<Text>();
    dropdown->captionText = caption;
    // Copies the chosen entry, index 0, into the caption, so its text becomes "Normal".
    dropdown->RefreshShownValue();
    auto* world3d = world.CreateObject("Sign")->AddComponent<Text>();
    world3d->text = "3D";

    // Collects the strings afresh at each call, so the same check can be made before and after the
    // canvas is disabled.
    auto texts = [&] {
        std::vector<std::string> out;
        for (Text* t : ui.VisibleTexts()) out.push_back(t->text);
        return out;
    };
    // The caption was created after the label but hangs under the dropdown, an earlier sibling, so
    // "Normal" comes first. The sign has no canvas above it and is listed last, as the last root.
    EXPECT_THAT(texts(), ElementsAre("Normal", "Play Info", "3D"));
    // The panel's parent is the second root named Canvas, the one that has the component.
    // Disabling it hides the texts beneath it and leaves the sign.
    panel->transform().Parent()->object().GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_THAT(texts(), ElementsAre("3D"));
}

}  // namespace
}  // namespace engine
