/*
 * Tests when a text class writes its table into its elements. Rule A decides once, at the
 * component's first frame; rule B decides at each enable until one finds English and then sets
 * isDone. The title decides by the device's language instead of the stored flag. Screens are built
 * from small installed tables, and the flag or device is set before the frame or enable that reads
 * it.
 */
#include "texts/text_class.h"

#include <gtest/gtest.h>

#include "engine/core/component_types.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "state/data_manager.h"
#include "tests/texts/text_fixture.h"
#include "texts/title_language.h"

namespace texts {
namespace {

// The entries cover three cases: text with a size, text without one, and a role that Screen gives
// no element, which the write has to pass over.
TextTable TwoTexts(const char* className, TextRule rule) {
    TextTable t;
    t.className = className;
    t.rule = rule;
    t.entries.push_back({"first", "One", 30, {}});
    t.entries.push_back({"second", "Line 1\nLine 2", std::nullopt, {}});
    t.entries.push_back({"missing", "Nowhere", 12, {}});
    return t;
}

class TextRules : public testing::DeviceLanguage {
  protected:
    TextRules() {
        // The constructor runs for each test, so the same class names are installed again every
        // time.
        InstallTextTable(TwoTexts("RulesTestA", TextRule::A));
        InstallTextTable(TwoTexts("RulesTestB", TextRule::B));
    }
    // A text class on an object of its own, its two elements beside it; "missing" has none.
    template <class T>
    T& Screen(const char* className, bool active = true) {
        engine::Object* o = world.CreateObject("screen");
        // Switched on only at the end: rule B may write during the enable itself and needs its
        // class name and references by then.
        o->SetActive(false);
        T* c = o->AddComponent<T>();
        c->className = className;
        for (const char* role : {"first", "second"}) {
            auto* t = world.CreateObject(role)->AddComponent<engine::Text>();
            t->text = "한글";
            c->refs[role] = engine::Handle<engine::Text>(t);
        }
        o->SetActive(active);
        return *c;
    }
    void Frame() { world.Frame(1.0f / 60); }
    static bool Untouched(const TextClass& c) {
        return c.Ref("first")->text == "한글" && c.Ref("second")->text == "한글" && c.Ref("first")->fontSize == 14;
    }
    // The second entry gives no size, so its element keeps 14, the size it had before.
    static bool Written(const TextClass& c) {
        return c.Ref("first")->text == "One" && c.Ref("first")->fontSize == 30 &&
               c.Ref("second")->text == "Line 1\nLine 2" && c.Ref("second")->fontSize == 14;
    }
    engine::World world;
};

TEST_F(TextRules, RuleAWritesItsTableOnceAtItsFirstFrameOnlyInEnglish) {
    state::DataManager::isEnglish(false);
    auto& korean = Screen<RuleAText>("RulesTestA");
    Frame();
    EXPECT_TRUE(Untouched(korean));

    state::DataManager::isEnglish(true);
    auto& english = Screen<RuleAText>("RulesTestA");
    // This frame uses up the Korean screen's only chance, so the switch to English below no longer
    // reaches it.
    Frame();
    EXPECT_TRUE(Written(english));
    EXPECT_TRUE(Untouched(korean));  // its first frame has passed
}

TEST_F(TextRules, RuleAOnAnInactiveObjectActsAtItsFirstActivationAndNeverAgain) {
    state::DataManager::isEnglish(true);
    auto& c = Screen<RuleAText>("RulesTestA", false);
    // A frame that passes while the object is inactive does not count as its first.
    Frame();
    EXPECT_TRUE(Untouched(c));
    c.object().SetActive(true);
    Frame();
    EXPECT_TRUE(Written(c));
    c.Ref("first")->text = "changed";
    c.object().SetActive(false);
    c.object().SetActive(true);
    Frame();
    EXPECT_EQ(c.Ref("first")->text, "changed");
}

TEST_F(TextRules, TextsAreWrittenInTableOrder) {
    state::DataManager::isEnglish(true);
    auto& c = Screen<RuleAText>("RulesTestA");
    c.refs["second"] = c.refs["first"];  // both roles on one element: the later one stays
    Frame();
    // The first entry writes "One" and size 30, then the second replaces the text. It has no size
    // of its own, so 30 stays.
    EXPECT_EQ(c.Ref("first")->text, "Line 1\nLine 2");
    EXPECT_EQ(c.Ref("first")->fontSize, 30);
}

TEST_F(TextRules, RuleBWritesAtTheFirstEnableWithEnglishAndOnlyOnce) {
    state::DataManager::isEnglish(false);
    auto& panel = Screen<RuleBText>("RulesTestB", false);
    panel.object().SetActive(true);
    // No frame is run in this test: rule B acts inside SetActive.
    EXPECT_TRUE(Untouched(panel));
    EXPECT_FALSE(panel.isDone);

    // Switched off first, so that the next SetActive(true) is a new enable.
    panel.object().SetActive(false);
    state::DataManager::isEnglish(true);
    panel.object().SetActive(true);
    EXPECT_TRUE(panel.isDone);
    EXPECT_TRUE(Written(panel));

    panel.Ref("first")->text = "changed";
    panel.object().SetActive(false);
    panel.object().SetActive(true);
    EXPECT_EQ(panel.Ref("first")->text, "changed");
}

// isDone belongs to the component and not to the class name, so a screen built again writes its
// texts again.
TEST_F(TextRules, RuleBStartsOverWithEveryNewComponent) {
    state::DataManager::isEnglish(true);
    auto& first = Screen<RuleBText>("RulesTestB");
    EXPECT_TRUE(first.isDone);
    auto& again = Screen<RuleBText>("RulesTestB", false);  // as after a scene reload
    EXPECT_FALSE(again.isDone);
    again.object().SetActive(true);
    EXPECT_TRUE(Written(again));
}

TEST_F(TextRules, TheTitleFollowsTheDeviceWhateverTheStoredFlagHolds) {
    // Two rows set the flag against the device, Korean with true and Japanese with false, so a
    // title that followed the flag would fail. Japanese also shows that every text is written for
    // a device language that is neither Korean nor English.
    const struct {
        const char* device;
        bool flag;
        bool written;
    } cases[] = {{"Korean", true, false}, {"Korean", false, false}, {"Japanese", false, true}, {"English", true, true}};
    for (const auto& c : cases) {
        UseLanguage(c.device);
        state::DataManager::isEnglish(c.flag);
        auto& title = Screen<TitleLanguage>("RulesTestA");
        Frame();
        EXPECT_EQ(Written(title), c.written) << c.device << " " << c.flag;
        EXPECT_EQ(Untouched(title), !c.written) << c.device << " " << c.flag;
    }
}

TEST_F(TextRules, ScriptedRunsFindAClassByItsNameAndItsRolesAsFields) {
    state::DataManager::isEnglish(false);
    auto& hidden = Screen<RuleBText>("RulesTestB", false);
    // The name looked up is the table's class name, not a C++ type, and the component is found
    // although its object is inactive.
    const engine::ComponentType* type = engine::FindComponentType("RulesTestB");
    ASSERT_TRUE(type);
    EXPECT_EQ(type->find(world), &hidden);
    EXPECT_EQ(type->fields().Find("second")->get(hidden, 0), &hidden.Ref("second")->object());
    // A role in the table without an element is still a field and gives null; a name that is not
    // in the table is no field at all.
    EXPECT_EQ(type->fields().Find("missing")->get(hidden, 0), nullptr);
    EXPECT_EQ(type->fields().Find("nothing"), nullptr);
}

}  // namespace
}  // namespace texts
