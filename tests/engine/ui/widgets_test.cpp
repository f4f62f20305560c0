/*
 * Tests the widgets one by one without a canvas or driver: what each does to its value, which
 * calls raise an event and who hears it. Values out of range are expected to be clamped, and an
 * event to follow a real change of state rather than each call. Most tests therefore record what
 * listeners hear in a vector and compare the whole sequence. Panel stands for the receiver of
 * name-bound calls and logs them in the same way.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/world.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// A screen with handlers that scene data names.
class Panel : public Behaviour {
  public:
    // One log for the bound methods, and for a code listener in the first test, so their relative
    // order can be compared.
    std::vector<std::string> calls;
    void Open() { calls.push_back("Open"); }
    void SetStart(int page) { calls.push_back("SetStart " + std::to_string(page)); }
    // Takes an int, so a toggle's bool arrives as 0 or 1.
    void SetOn(int on) { calls.push_back("SetOn " + std::to_string(on)); }

    const MethodTable& Methods() const override {
        // A name can be bound only if it is in this table or the base table it is chained to;
        // "Opne" below is in neither.
        static const MethodTable t = MethodTable(&Behaviour::Methods())
                                         .Add("Open", &Panel::Open)
                                         .Add("SetStart", &Panel::SetStart)
                                         .Add("SetOn", &Panel::SetOn);
        return t;
    }
};

class Widgets : public ::testing::Test {
  protected:
    template <class T>
    T* Make(const char* name) {
        // Puts each widget on a root object of its own, so destroying one leaves the others alone.
        return world.CreateObject(name)->AddComponent<T>();
    }
    World world;
};

TEST_F(Widgets, ButtonCallsMethodsBoundByNameThenCodeListeners) {
    auto* panel = Make<Panel>("panel");
    auto* button = Make<Button>("button");
    button->onClick.AddBinding(*panel, "SetStart", 3);
    button->onClick.AddListener([&] { panel->calls.push_back("listener"); });
    button->onClick.AddBinding(*panel, "Open");
    EXPECT_TRUE(button->Press());
    // The listener was added between the two bindings yet runs last: bindings go first in the
    // order they were made, then code listeners.
    EXPECT_THAT(panel->calls, ElementsAre("SetStart 3", "Open", "listener"));

    panel->calls.clear();
    button->interactable = false;
    EXPECT_FALSE(button->Press());
    EXPECT_TRUE(panel->calls.empty());
}

TEST_F(Widgets, BindingToAnUnknownMethodIsReportedWhenMadeAndWhenPressed) {
    auto* panel = Make<Panel>("panel");
    auto* button = Make<Button>("button");
    std::vector<std::string> errors;
    // The sink holds a reference to the local errors vector, so it has to be removed before the
    // test returns.
    int sink = AddLogSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Error) errors.emplace_back(m);
    });
    button->onClick.AddBinding(*panel, "Opne");
    button->onClick.AddBinding(*panel, "Open");
    EXPECT_TRUE(button->Press());
    RemoveLogSink(sink);
    // One error when the bad name is bound and one when the press tries it. The good binding after
    // it still runs, and Press still returns true.
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_THAT(panel->calls, ElementsAre("Open"));
}

TEST_F(Widgets, BindingsAndOwnedListenersEndWithTheirTarget) {
    auto* button = Make<Button>("button");
    auto* panel = Make<Panel>("panel");
    int heard = 0;
    button->onClick.AddBinding(*panel, "Open");
    // Passing the panel as owner ties the listener's life to it, although the lambda itself does
    // not use the panel.
    button->onClick.AddListener(*panel, [&] { heard++; });
    world.Destroy(&panel->object());
    // Already on its way out: nothing reaches it even before the end of the frame.
    button->Press();
    // The frame completes the destroy. The press after it finds nothing to call, and the owned
    // listener is gone from the count.
    world.Frame(1.0f / 60);
    button->Press();
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(button->onClick.ListenerCount(), 0u);
}

TEST_F(Widgets, ListenerRemovedDuringACallIsSkippedAndOneAddedWaits) {
    UiEvent<> e;
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference. The real id is filled
    // in below, before Invoke runs.
    UiEvent<>::ListenerId second = 0;
    e.AddListener([&] {
        calls.push_back("first");
        e.RemoveListener(second);
        // Added while the event is being raised, so it has to wait for a later Invoke;
        // RemoveAllListeners drops it before that comes.
        e.AddListener([&] { calls.push_back("late"); });
    });
    second = e.AddListener([&] { calls.push_back("second"); });
    e.Invoke();
    EXPECT_THAT(calls, ElementsAre("first"));
    e.RemoveAllListeners();
    e.Invoke();
    EXPECT_THAT(calls, ElementsAre("first"));
}

TEST_F(Widgets, ToggleNotifiesOnlyWhenItsStateChanges) {
    auto* panel = Make<Panel>("panel");
    auto* toggle = Make<Toggle>("toggle");
    // A screen opens with the stored state before it listens, so opening raises nothing.
    toggle->SetIsOn(false);
    std::vector<bool> heard;
    toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    // A dynamic binding passes on the event's own value, unlike the fixed argument 3 given to
    // SetStart above.
    toggle->onValueChanged.AddDynamicBinding(*panel, "SetOn");

    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    // Turns the toggle off in silence. The next SetIsOn(false) is then no change, and the last
    // SetIsOn(true) is one, which gives the second true.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    EXPECT_THAT(heard, ElementsAre(true, true));
    EXPECT_THAT(panel->calls, ElementsAre("SetOn 1", "SetOn 1"));
}

TEST_F(Widgets, DropdownNotifiesOnlyWhenItsChoiceChanges) {
    auto* dropdown = Make<Dropdown>("dropdown");
    auto* caption = Make<Text>("caption");
    dropdown->captionText = caption;
    dropdown->AddOptions(std::vector<std::string>{"None", "Rifle", "Pistol"});
    EXPECT_EQ(caption->text, "None");
    std::vector<int> heard;
    dropdown->onValueChanged.AddListener([&](int v) { heard.push_back(v); });

    dropdown->SetValue(0);   // unchanged
    dropdown->SetValue(2);   // changed
    dropdown->SetValue(7);   // past the end: the last option, already chosen
    dropdown->SetValue(-4);  // before the start: the first
    // Moves the choice from 0 to 1 and refreshes the caption, but is not heard.
    dropdown->SetValueWithoutNotify(1);
    EXPECT_THAT(heard, ElementsAre(2, 0));
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(caption->text, "Rifle");

    // Clearing puts the choice back to 0 and empties the caption, again without an event.
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(caption->text, "");
    // With no options left there is nothing to choose, so the list heard stays as it was.
    dropdown->SetValue(3);
    EXPECT_THAT(heard, ElementsAre(2, 0));
}

TEST_F(Widgets, SliderKeepsItsValueInRange) {
    auto* slider = Make<Slider>("hp");
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    slider->SetValue(0.25f);
    slider->SetValue(1.5f);
    slider->SetValue(1.0f);  // already at the maximum
    slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    // In the starting range of 0 to 1, 1.5 becomes 1, the repeated 1 is silent, and NaN falls to
    // the minimum, which counts as a change.
    EXPECT_THAT(heard, ElementsAre(0.25f, 1.0f, 0.0f));

    slider->SetRange(10, 20);
    // The value 0 left by the NaN lies below the new range and is pulled up to 10.
    EXPECT_EQ(slider->Value(), 10);
    slider->SetValue(15);
    // Measured within the range: (15 - 10) / (20 - 10) = 0.5.
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);
}

TEST_F(Widgets, ImageFillAndTextLines) {
    auto* image = Make<Image>("bar");
    struct Case {
        float in, out;
    };
    // NaN needs its own case because it compares false with both limits, so a plain pair of
    // comparisons could let it through.
    for (Case c :
         {Case{0.5f, 0.5f}, Case{-1, 0}, Case{3, 1}, Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        image->SetFillAmount(c.in);
        EXPECT_EQ(image->FillAmount(), c.out) << c.in;
    }
    EXPECT_EQ(Text::JoinLines({"Play Info", "Injury : 3"}), "Play Info\nInjury : 3");
    // The separator goes between lines only, so an empty list gives an empty string and no stray
    // newline.
    EXPECT_EQ(Text::JoinLines({}), "");
}

TEST_F(Widgets, InputFieldCutsAtWholeCharactersAndNotifiesOnChange) {
    auto* field = Make<InputField>("coupon");
    auto* shown = Make<Text>("shown");
    field->textComponent = shown;
    // Counts characters, not bytes: five characters of three bytes each are cut from 15 bytes to
    // 9.
    field->characterLimit = 3;
    std::vector<std::string> changed;
    std::vector<std::string> ended;
    field->onValueChanged.AddListener([&](const std::string& s) { changed.push_back(s); });
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });

    field->SetText("쿠아르닉스");  // three-byte characters: cut after the third
    field->SetText("쿠아르");      // same text once cut
    // Raises onEndEdit once, with the text as cut rather than as first passed in.
    field->EndEdit();
    EXPECT_THAT(changed, ElementsAre("쿠아르"));
    EXPECT_THAT(ended, ElementsAre("쿠아르"));
    EXPECT_EQ(shown->text, "쿠아르");
}

}  // namespace
}  // namespace engine
