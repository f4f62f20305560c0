/*
 * Runs whole scripts against a small screen and checks the status, the output and the error text.
 * BuildScreen makes the widgets and stores their handles in a ScriptTestScreen; its field table
 * lets scripts reach them by name, and its method table lets the buttons call back into it. The
 * fixture registers the scenes, installs a local device and keeps one world and one runner per
 * test, so a second Run continues with the scene the first one left. Run clears both streams
 * first, so each check sees the text of one script.
 */
#include "engine/script/ui_script_runner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/component_types.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

// A screen with a counter, a toggle, a choice, a field and a list of rows.
class ScriptTestScreen : public Behaviour {
  public:
    Handle<Text> countText;
    Handle<Button> addButton, quitButton, lockedButton;
    Handle<Toggle> soundToggle;
    Handle<Dropdown> difficulty;
    Handle<InputField> couponInput;
    Handle<Object> panel;
    std::vector<Handle<Text>> rows;
    int frames = 0;

    // The counter lives in the shown text itself. stoi throws on anything that does not start with
    // a number, so BuildScreen has to set the text to "0" first.
    void Add() { countText->text = std::to_string(std::stoi(countText->text) + 1); }
    // Goes through the installed device, where the runner can notice the request after the press.
    void Quit() { platform::device().RequestQuit(); }
    // Counted so that the wait test can compare the frames the world really ran with the calls to
    // the hook.
    void OnFrame() override { frames++; }

    const MethodTable& Methods() const override {
        // Built once, on the first call, on top of the Behaviour table. The names are the strings
        // given to AddBinding in BuildScreen, so the two must match.
        static const MethodTable t = MethodTable(&Behaviour::Methods())
                                         .Add("Add", &ScriptTestScreen::Add)
                                         .Add("Quit", &ScriptTestScreen::Quit);
        return t;
    }
    // Lists what a script may name after the dot. The frames counter is left out and is read by
    // the tests directly.
    static const FieldTable& Fields() {
        static const FieldTable t = FieldTable()
                                        .Add("countText", &ScriptTestScreen::countText)
                                        .Add("addButton", &ScriptTestScreen::addButton)
                                        .Add("quitButton", &ScriptTestScreen::quitButton)
                                        .Add("lockedButton", &ScriptTestScreen::lockedButton)
                                        .Add("soundToggle", &ScriptTestScreen::soundToggle)
                                        .Add("difficulty", &ScriptTestScreen::difficulty)
                                        .Add("couponInput", &ScriptTestScreen::couponInput)
                                        .Add("panel", &ScriptTestScreen::panel)
                                        .Add("rows", &ScriptTestScreen::rows);
        return t;
    }
};
// The string is the component name that scripts write before the dot, as in
// ScriptTestScreen.countText.
QX_COMPONENT_TYPE(ScriptTestScreen, "ScriptTestScreen", &ScriptTestScreen::Fields);

template <class T>
T* Widget(World& w, Transform& parent, const char* name) {
    // The object's name becomes the last part of its path, so "addButton" under the canvas is
    // found at Canvas/addButton.
    return w.CreateObject(name, &parent)->AddComponent<T>();
}

// The order of creation matters: the texts command is expected to list the counter, the button
// label and the rows in the order they are made here.
void BuildScreen(World& w) {
    Object* canvas = w.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    // The screen sits on an object of its own beside the canvas, so its name appears in field
    // addresses but in none of the widget paths.
    auto* screen = w.CreateObject("ScriptTestScreen")->AddComponent<ScriptTestScreen>();
    Transform& c = canvas->transform();
    screen->countText = Widget<Text>(w, c, "countText");
    screen->countText->text = "0";
    screen->addButton = Widget<Button>(w, c, "addButton");
    screen->addButton->onClick.AddBinding(*screen, "Add");
    // Printing the button is expected to give this text, which belongs to a child object and not
    // to the button itself.
    Widget<Text>(w, screen->addButton->transform(), "label")->text = "Add one";
    screen->quitButton = Widget<Button>(w, c, "quitButton");
    screen->quitButton->onClick.AddBinding(*screen, "Quit");
    screen->lockedButton = Widget<Button>(w, c, "lockedButton");
    // Gives the tests a widget that is visible but refuses a press.
    screen->lockedButton->interactable = false;
    screen->soundToggle = Widget<Toggle>(w, c, "soundToggle");
    screen->difficulty = Widget<Dropdown>(w, c, "difficulty");
    screen->difficulty->AddOptions(std::vector<std::string>{"Normal", "Hard", "Very Hard"});
    screen->couponInput = Widget<InputField>(w, c, "couponInput");
    screen->panel = w.CreateObject("panel", &c);
    Widget<Text>(w, screen->panel->transform(), "caption")->text = "two\nlines";
    // The caption inside stays active itself but is hidden through its parent, so texts must leave
    // it out until a test turns the panel on.
    screen->panel->SetActive(false);
    for (const char* row : {"first", "second"}) {
        // Both rows share one object name, so the path Canvas/row finds only the first; the second
        // is reached as rows[1].
        Text* t = Widget<Text>(w, c, "row");
        t->text = row;
        screen->rows.push_back(t);
    }
}

class ScriptRunner : public ::testing::Test {
  protected:
    ScriptRunner() {
        // Install hands back the device it replaces, which is kept so that the destructor can put
        // it back for later tests.
        previousDevice = platform::Install(std::unique_ptr<Device>(std::make_unique<LocalDevice>()));
        // The numbers are build indexes. The third scene is named "1" on purpose to clash with the
        // index of the first, so a load has to tell a name from an index.
        scenes.Register(1, "screen", BuildScreen);
        scenes.Register(2, "empty", [](World&) {});
        scenes.Register(3, "1", [](World& w) { w.CreateObject("stage one"); });
        world.UseSceneRegistry(scenes);
    }
    ~ScriptRunner() override { platform::Install(std::move(previousDevice)); }

    int Run(const std::string& script) {
        out.str("");
        err.str("");
        std::istringstream in(script);
        return runner.Run(in);
    }
    // Looked up on each call because a load builds a new screen, and a pointer kept from before it
    // would not be the current one.
    ScriptTestScreen* Screen() { return world.FindFirst<ScriptTestScreen>(); }

    std::unique_ptr<Device> previousDevice;
    SceneRegistry scenes;
    World world;
    std::ostringstream out, err;
    // Declared last because members are built in declaration order and the runner is handed world,
    // out and err.
    UiScriptRunner runner{world, out, err};
};

TEST_F(ScriptRunner, UsesWidgetsByFieldAndChecksTexts) {
    // Two presses take the counter from 0 to 2. Choose takes an option's text up to the end of the
    // line, or a bare number counted from 0, so "choose 1" replaces Very Hard with Hard. The
    // coupon text is quoted to keep its outer blanks.
    int status = Run(R"(# a session
load screen
expect ScriptTestScreen.countText 0
press ScriptTestScreen.addButton
press ScriptTestScreen.addButton
print ScriptTestScreen.countText
print ScriptTestScreen.addButton
toggle ScriptTestScreen.soundToggle off
print ScriptTestScreen.soundToggle
choose ScriptTestScreen.difficulty Very Hard
print ScriptTestScreen.difficulty
choose ScriptTestScreen.difficulty 1
type ScriptTestScreen.couponInput "  CODE 1 "
expect ScriptTestScreen.couponInput "  CODE 1 "
print ScriptTestScreen.rows[1]
print Canvas/row
expect-hidden ScriptTestScreen.panel
shown ScriptTestScreen.countText
expect-unusable ScriptTestScreen.lockedButton
expect-usable ScriptTestScreen.addButton
echo done
)");
    EXPECT_EQ(status, UiScriptRunner::kSucceeded) << err.str();
    // Only print, shown and echo write output. The other commands succeed silently, so a stray
    // line from one of them fails this comparison.
    EXPECT_EQ(out.str(),
              "ScriptTestScreen.countText: 2\n"
              "ScriptTestScreen.addButton: Add one\n"
              "ScriptTestScreen.soundToggle: off\n"
              "ScriptTestScreen.difficulty: Very Hard\n"
              "ScriptTestScreen.rows[1]: second\n"
              "Canvas/row: first\n"
              "ScriptTestScreen.countText: shown\n"
              "done\n");
    EXPECT_EQ(Screen()->difficulty->Value(), 1);
    EXPECT_EQ(Screen()->couponInput->GetText(), "  CODE 1 ");
}

TEST_F(ScriptRunner, VisibleTextsWithTheirPaths) {
    ASSERT_EQ(Run("load #1\npress ScriptTestScreen.addButton\ntexts\n"), 0) << err.str();
    // Widgets that hold no text, such as the quit button, are not listed, and neither is the
    // caption of the inactive panel.
    EXPECT_EQ(out.str(),
              "Canvas/countText: 1\n"
              "Canvas/addButton/label: Add one\n"
              "Canvas/row: first\n"
              "Canvas/row: second\n");
    Screen()->panel->SetActive(true);
    // There is no load in this script, so it reads the scene as the test has just changed it.
    ASSERT_EQ(Run("texts\n"), 0);
    EXPECT_NE(out.str().find("Canvas/panel/caption: two\\nlines\n"), std::string::npos) << out.str();
}

TEST_F(ScriptRunner, ScenesByNameOrByMarkedIndex) {
    ASSERT_EQ(Run("load 1\n"), 0) << err.str();  // the scene named "1", not build index 1
    EXPECT_EQ(world.ActiveSceneIndex(), 3);
    ASSERT_EQ(Run("load #1\n"), 0) << err.str();
    EXPECT_EQ(world.ActiveSceneName(), "screen");
    // The line parses, since load takes any single word, so this counts as a failed command and
    // not as a bad script.
    EXPECT_EQ(Run("load #x\n"), UiScriptRunner::kFailed);
    EXPECT_EQ(err.str(), "line 1: load: a build index is a whole number after #\n");
    EXPECT_EQ(Run("load #9\n"), UiScriptRunner::kFailed);
    EXPECT_EQ(err.str(), "line 1: load: no scene '#9'\n");
}

TEST_F(ScriptRunner, StopsAtTheFirstFailureWithItsLine) {
    struct Case {
        const char* line;
        const char* error;
    };
    // Each row breaks a different rule. The options are numbered 0 to 2, so 3 is past the end,
    // while the quoted "1" is looked up as a text and matches none of them. The two rows have
    // indexes 0 and 1, so rows[2] fails.
    const Case cases[] = {
        {"expect ScriptTestScreen.countText 1",
         "line 2: expect: ScriptTestScreen.countText shows \"0\", expected \"1\"\n"},
        {"press ScriptTestScreen.lockedButton",
         "line 2: press: ScriptTestScreen.lockedButton: 'lockedButton' is not interactable\n"},
        {"press ScriptTestScreen.panel", "line 2: press: ScriptTestScreen.panel: 'panel' has no button\n"},
        {"print ScriptTestScreen.rows",
         "line 2: print: ScriptTestScreen.rows is a list: give an index, as in rows[0]\n"},
        {"print ScriptTestScreen.rows[2]",
         "line 2: print: ScriptTestScreen.rows[2]: the list has 2 entries\n"},
        {"print ScriptTestScreen.countText[0]",
         "line 2: print: ScriptTestScreen.countText[0] is not a list\n"},
        {"print ScriptTestScreen.nothing", "line 2: print: ScriptTestScreen has no field 'nothing'\n"},
        {"print Nobody.countText", "line 2: print: no component class 'Nobody' is known\n"},
        {"print Canvas/nothing", "line 2: print: no object at 'Canvas/nothing'\n"},
        {"print countText",
         "line 2: print: 'countText' is not an address (Component.field, Component.field[i] or "
         "a/b/path)\n"},
        {"expect-shown ScriptTestScreen.panel", "line 2: expect-shown: ScriptTestScreen.panel is hidden\n"},
        {"choose ScriptTestScreen.difficulty 3",
         "line 2: choose: ScriptTestScreen.difficulty: 'difficulty' has no "
         "option 3\n"},
        {"choose ScriptTestScreen.difficulty \"1\"",
         "line 2: choose: ScriptTestScreen.difficulty: 'difficulty' has no option '1'\n"},
        {"load nowhere", "line 2: load: no scene 'nowhere'\n"},
        {"wait 1.5 frames",
         "line 2: wait: usage: wait N seconds|frames (N not negative, whole for frames)\n"},
    };
    for (const auto& c : cases) {
        int status = Run(std::string("load screen\n") + c.line + "\npress ScriptTestScreen.addButton\n");
        EXPECT_EQ(status, UiScriptRunner::kFailed) << c.line;
        EXPECT_EQ(err.str(), c.error) << c.line;
        EXPECT_EQ(Screen()->countText->text, "0") << c.line << ": the run went on";
    }
}

TEST_F(ScriptRunner, ALineThatDoesNotParseEndsTheRunThere) {
    EXPECT_EQ(
        Run("load screen\npress ScriptTestScreen.addButton\nexpect\npress ScriptTestScreen.addButton\n"),
        UiScriptRunner::kBadScript);
    EXPECT_EQ(err.str(), "line 3: usage: expect ADDRESS TEXT\n");
    EXPECT_EQ(Screen()->countText->text, "1");
}

TEST_F(ScriptRunner, WaitsRunFramesAndTheHookBeforeEach) {
    int hooks = 0;
    runner.SetBeforeFrame([&] { hooks++; });
    // A wait in seconds runs as a fixed number of frames, 60 to the second, so the test does not
    // depend on real time: 2 seconds are 120 frames and 0.5 are 30.
    ASSERT_EQ(Run("load screen\nwait 2 seconds\nwait 3 frames\nwait 0.5 s\n"), 0) << err.str();
    // One frame for the load, 120 + 3 + 30 for the waits.
    EXPECT_EQ(hooks, 154);
    // The screen already exists when the load's own frame runs, so its count agrees with the
    // hook's from the first frame.
    EXPECT_EQ(Screen()->frames, 154);
}

TEST_F(ScriptRunner, QuitAndTheGameQuittingEndTheRun) {
    EXPECT_EQ(Run("load screen\nquit\npress ScriptTestScreen.addButton\n"), 0);
    EXPECT_EQ(Screen()->countText->text, "0");

    // The button's binding asks the device to quit. The runner then stops before the next line,
    // reports why and still returns success.
    EXPECT_EQ(Run("load screen\npress ScriptTestScreen.quitButton\npress ScriptTestScreen.addButton\n"), 0);
    EXPECT_EQ(out.str(), "the game quit\n");
    EXPECT_EQ(Screen()->countText->text, "0");
}

TEST_F(ScriptRunner, GameCommandsJoinTheBuiltInOnes) {
    // A handler returns true to let the script go on. Fail takes the bare message and the handler
    // returns its result; the runner puts the line number and command name in front. args[0] can
    // be read unchecked because the spec demands exactly one argument.
    runner.AddCommand({"greet", "greet NAME", "say hello", 1, 1},
                      [](UiScriptRunner& r, const ScriptCommand& c) {
                          if (c.args[0].text == "nobody") return r.Fail("nobody is there");
                          r.out() << "hello " << c.args[0].text << "\n";
                          return true;
                      });
    EXPECT_NE(runner.CommandHelp().find("  greet NAME"), std::string::npos);
    EXPECT_NE(runner.CommandHelp().find("say hello\n"), std::string::npos);
    EXPECT_EQ(Run("greet you\n"), 0);
    EXPECT_EQ(out.str(), "hello you\n");
    EXPECT_EQ(Run("greet nobody\n"), 1);
    EXPECT_EQ(err.str(), "line 1: greet: nobody is there\n");
}

}  // namespace
}  // namespace engine
