/*
 * Opens the game's real scenes in an offscreen window and checks what a player would see: that the
 * texts are drawn, that labels sit on their buttons, and that units appear where the camera
 * projects them. The GameWindow fixture owns the world, the window and the scene registry, and
 * swaps the platform services for local ones while a test runs. Tests open a scene by index,
 * advance it frame by frame, then inspect the front end's lists of drawn texts and solids or the
 * pixels read back from the last frame. Input goes in as window clicks and keys, so the path from
 * event to game logic is exercised too. Because checks look at the last frame drawn, a step has to
 * come before them.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "battle/autopilot.h"
#include "battle/in_game_ui_manager.h"
#include "battle/monster_state.h"
#include "battle/player_state.h"
#include "engine/camera/camera.h"
#include "engine/input/joystick.h"
#include "engine/core/world.h"
#include "engine/http/scripted_http_client.h"
#include "engine/random.h"
#include "engine/services/local_game_services.h"
#include "engine/ui/ui_driver.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/stage_table.h"
#include "scenes/support_units.h"
#include "scenes/window_look.h"
#include "scenes/world_boss_table.h"
#include "state/data_manager.h"
#include "tests/engine/temp_dir.h"
#include "tests/engine/window/offscreen_window.h"
#include "tests/state/prefs_fixture.h"

namespace scenes {
namespace {

using engine::window::Box;
using engine::window::Point;
using engine::window::testing::OffscreenWindow;

// A look that fails to load is recorded as a test failure, yet a default Look is returned, because
// the window is built in a constructor's initialiser list and needs some value to go on with.
engine::window::Look GameLook() {
    std::string error;
    auto look = LoadWindowLookFile(std::filesystem::path(QUARNIX_SOURCE_DIR) / "data/window.json", error);
    EXPECT_TRUE(look) << error;
    return look ? *look : engine::window::Look{};
}

// The game's scenes in an offscreen window the size of the phone's screen, on a fresh store,
// with the platform's stand-ins and no network.
class GameWindow : public state::testing::FreshStore {
  protected:
    // The tables and the registry have to be in place before a test calls Open, since the scenes
    // are built from them. The members are already constructed when this body runs, so cloud_ has
    // its path by the time the services ask for it.
    explicit GameWindow(const std::string& language = "English", int width = 1920, int height = 1080)
        : window_(width, height, GameLook(), language) {
        // Install returns the client that was there before; it is kept so that the destructor can
        // put it back.
        previousHttp_ = engine::platform::Install(
            std::unique_ptr<engine::HttpClient>(std::make_unique<engine::ScriptedHttpClient>()));
        previousServices_ = engine::platform::Install(std::unique_ptr<engine::GameServices>(
            std::make_unique<engine::LocalGameServices>(engine::LocalGameServicesConfig{
                .stateDirectory = cloud_.Path(), .signInSucceeds = true})));
        const auto data = std::filesystem::path(QUARNIX_SOURCE_DIR) / "data";
        EXPECT_TRUE(LoadStageTableFile(data / "stages.json"));
        EXPECT_TRUE(LoadSupportUnitTableFile(data / "support_units.json"));
        EXPECT_TRUE(LoadWorldBossTableFile(data / "world_bosses.json"));
        RegisterAllScenes(registry_);
        // A fixed seed makes the random draws repeat from run to run.
        engine::Rng().Seed(20);
        world.UseSceneRegistry(registry_);
    }
    ~GameWindow() override {
        window_.front.reset();
        engine::platform::Install(std::move(previousServices_));
        engine::platform::Install(std::move(previousHttp_));
    }
    // The window may fail to open, and a constructor cannot use a fatal assertion. Checking here
    // ends the test before its body dereferences front.
    void SetUp() override { ASSERT_TRUE(window_.front) << window_.why; }

    // Loads at once and then runs a few drawn frames, by default 3 of 1/60 s, or 50 ms of game
    // time. The fatal assertion leaves only this helper: after a failed load the calling test
    // still continues.
    void Open(int index, int frames = 3) {
        ASSERT_TRUE(world.LoadSceneNow(index));
        for (int i = 0; i < frames; ++i) Step();
    }
    void Step() { window_.front->Step(world, 1.0f / 60); }
    engine::window::FrontEnd& front() { return *window_.front; }

    // Presses what the player sees under the object's name, through the window's events.
    void Click(const engine::Object& o) {
        // The click lands on the middle of the laid out box: x = 100 with w = 40 gives 120. An
        // object without a layout item fails here and nothing is pressed. Two frames follow so
        // that the press can be handled and its effects shown before the caller goes on.
        const engine::window::UiItem* item = front().Layout().Find(o);
        ASSERT_NE(item, nullptr) << engine::UiDriver::PathOf(o) << " is not on the screen";
        window_.Click({item->box.x + item->box.w / 2, item->box.y + item->box.h / 2});
        Step();
        Step();
    }

    void ExpectTextsReadable() {
        // The pixels and the list of texts must belong to the same frame, so nothing may step
        // between reading the one and using the other. A screen with no text at all is a failure
        // in its own right.
        const engine::window::Pixels pixels = front().ReadPixels();
        EXPECT_FALSE(front().Canvases().Texts().empty());
        window_.ExpectTextsInk(pixels);
    }

    // Declared before window_, so the world is built first and outlives the window on destruction.
    engine::World world;
    OffscreenWindow window_;

  private:
    engine::testing_support::TempDir cloud_;
    engine::SceneRegistry registry_;
    std::unique_ptr<engine::HttpClient> previousHttp_;
    std::unique_ptr<engine::GameServices> previousServices_;
};

class KoreanGameWindow : public GameWindow {
  protected:
    KoreanGameWindow() : GameWindow("Korean") {}
};

TEST_F(GameWindow, TheTitleShowsItsTexts) {
    Open(kTitle);
    ExpectTextsReadable();
    engine::Object* start = engine::UiDriver(world).Find("Canvas/StartButton");
    ASSERT_NE(start, nullptr);
    // Looks among the texts really drawn, not among the button's components, so a label that
    // exists but is not rendered does not count.
    bool labelled = false;
    for (const auto& d : front().Canvases().Texts())
        labelled = labelled || d.object->transform().IsChildOf(start->transform());
    EXPECT_TRUE(labelled) << "the start button shows its label";
}

TEST_F(GameWindow, TheLobbyInEnglishShowsEveryVisibleText) {
    Open(kLobby);
    ExpectTextsReadable();
    // Every text the player can see is drawn: all but those on the map's pages out of view.
    for (engine::Text* t : engine::UiDriver::VisibleTexts(world)) {
        const engine::window::UiItem* item = front().Layout().Find(t->object());
        ASSERT_NE(item, nullptr) << engine::UiDriver::PathOf(t->object());
        const auto& b = item->box;
        // Only a horizontal miss excuses a text. With a clip from x = 0 and w = 1000, a box
        // starting at 1000 is skipped, while one starting at 990 overlaps by ten pixels and must
        // be drawn.
        if (t->text.empty() || (item->clip && (item->clip->x >= b.x + b.w || b.x >= item->clip->x + item->clip->w)))
            continue;
        bool drawn = false;
        for (const auto& d : front().Canvases().Texts()) drawn = drawn || d.object.Get() == &t->object();
        EXPECT_TRUE(drawn) << engine::UiDriver::PathOf(t->object());
    }
}

TEST_F(KoreanGameWindow, TheLobbyInKoreanDrawsHangulFromTheFont) {
    Open(kLobby);
    ExpectTextsReadable();
    // Opened separately from the window's own copy, to ask the font itself whether it has a glyph.
    // The size has no bearing on that answer.
    TTF_Font* font = TTF_OpenFont(front().look().fontPath.c_str(), 20);
    ASSERT_NE(font, nullptr);
    int hangul = 0;
    for (const auto& d : front().Canvases().Texts()) {
        const std::string& text = d.object->GetComponent<engine::Text>()->text;
        for (std::size_t i = 0; i + 2 < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            // Hangul syllables take three bytes in UTF-8, with a lead byte from E0 to EF. ASCII,
            // continuation bytes and the leads of two and four byte sequences fall outside that
            // range and are stepped over singly.
            if (c < 0xE0 || c >= 0xF0) continue;
            // Joins 4 + 6 + 6 payload bits. For EA B0 80 that is A000 | C00 | 0 = AC00, the first
            // Hangul syllable.
            const Uint32 cp = ((c & 0x0F) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3F) << 6) |
                              (static_cast<unsigned char>(text[i + 2]) & 0x3F);
            if (cp >= 0xAC00 && cp <= 0xD7A3) {
                ++hangul;
                EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << text;
            }
            // Together with the loop's own increment this moves past all three bytes.
            i += 2;
        }
    }
    TTF_CloseFont(font);
    // The glyph check above runs only on Hangul, so a lobby left in another language would pass it
    // unseen; this count catches that.
    EXPECT_GT(hangul, 50) << "the Korean lobby is written in Hangul";
}

TEST_F(GameWindow, BattlesShowTheSoldierAndItsFoesWhereTheCameraSeesThem) {
    const struct {
        int scene;
        UnitKind foe;
        double seconds;
        bool walkUp;  // the player walks up the arena with the stick, as to the boss
    } cases[] = {{StageIndex(1), UnitKind::Monster, 6, false}, {kCommandShipArena, UnitKind::Boss, 7, true}};
    // A soldier who lives through the walk up to the boss.
    state::DataManager::hp(1e12);
    state::DataManager::def(1'000'000'000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // Set before the scene opens, so that the battle starts with the chosen way of steering.
        state::DataManager::joyStickOn(c.walkUp);
        Open(c.scene);
        // Built after Open because it works on the world with its scene loaded, and only in the
        // case without the stick. It lives until the end of this case.
        std::optional<battle::Autopilot> pilot;
        if (c.walkUp)
            window_.Key(SDLK_w, true);
        else
            pilot.emplace(world);
        Step();
        // The time is measured on the world's clock, and world.Frame advances the game without
        // drawing. Six seconds are about 360 frames of 1/60 s, which would be slow to render at
        // full size.
        const double start = world.clock().time;
        while (world.clock().time - start < c.seconds) world.Frame(1.0f / 60);
        // The key is released in both cases, though only the walk pressed it. The step after it
        // draws the frame that the checks below read.
        window_.Key(SDLK_w, false);
        Step();
        ExpectTextsReadable();
        const engine::Camera* camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        const engine::window::Pixels pixels = front().ReadPixels();
        int soldiers = 0, foes = 0;
        for (const auto& d : front().Scene().Solids()) {
            const engine::Object* o = d.object.Get();
            if (!o) continue;
            const UnitKind kind = KindOf(*o);
            if (kind != UnitKind::Soldier && kind != c.foe) continue;
            // Drawn about where the camera projects the unit: its box of pixels holds the point.
            engine::Vector3 s = camera->WorldToScreenPoint(o->transform().Position());
            const float w = static_cast<float>(front().Width()), h = static_cast<float>(front().Height());
            // Skips what is behind the camera or wholly outside the window. With a radius of 20, a
            // centre at x = -25 is skipped, but one at -15 still shows its edge and is checked.
            if (s.z <= 0 || d.centre.x < -d.radius || d.centre.y < -d.radius || d.centre.x > w + d.radius ||
                d.centre.y > h + d.radius)
                continue;  // out of sight
            EXPECT_NEAR(d.centre.x, s.x, d.radius + 2) << o->Name();
            // The camera's y grows upwards and the window's grows downwards, hence the flip: s.y =
            // 300 in a window 1080 high is expected at 780. The tolerance is the drawn radius plus
            // two pixels.
            EXPECT_NEAR(d.centre.y, front().Height() - s.y, d.radius + 2) << o->Name();
            (kind == UnitKind::Soldier ? soldiers : foes)++;
            if (kind == UnitKind::Soldier) {
                Box around{d.centre.x - 8, d.centre.y - 8, 16, 16};
                EXPECT_GT(OffscreenWindow::Ink(pixels, around, engine::Color::FromBytes(70, 160, 255), 90), 10)
                    << "the soldier's colour where it stands";
            }
        }
        // Units out of sight are skipped above, so without these counts an empty picture would
        // pass.
        EXPECT_EQ(soldiers, 1);
        EXPECT_GE(foes, 1);
    }
}

// A smaller phone, so that the whole battle is drawn frame by frame in good time.
class SmallGameWindow : public GameWindow {
  protected:
    // Half the width and half the height leave a quarter of the pixels to draw per frame.
    SmallGameWindow() : GameWindow("English", 960, 540) {}
};

TEST_F(SmallGameWindow, StageOneIsPlayedThroughTheWindowFromTheMapToTheResultsAndBack) {
    // A newcomer with one hit point who plays with the stick: the first monsters the soldier
    // walks into end the battle.
    state::DataManager::hp(1);
    state::DataManager::joyStickOn(true);
    Open(kLobby);
    engine::UiDriver ui(world);
    engine::Object* stage1 = ui.Find("Canvas/MapView/Content/MapPage1/Stage1");
    ASSERT_NE(stage1, nullptr);
    Click(*stage1);
    Step();
    ASSERT_EQ(world.ActiveSceneName(), "1");

    // Walks up the field towards the monsters with the keys until the results show.
    battle::InGameUIManager* hud = battle::InGameUIManager::instance();
    // Fetched only after the stage is active, since the battle's interface comes with that scene.
    ASSERT_NE(hud, nullptr);
    window_.Key(SDLK_w, true);
    int frames = 0;
    // Allows at most 2700 frames of 1/30 s, which is 90 seconds of game time, so a battle that
    // never ends fails below instead of hanging. Unlike the battle test above, these frames go
    // through the front end and are drawn.
    for (; frames < 90 * 30 && !hud->gameoverUI->ActiveSelf(); ++frames) front().Step(world, 1.0f / 30);
    window_.Key(SDLK_w, false);
    // The soldier may be gone by now, so the message prints -1 for a null pointer.
    battle::PlayerState* soldier = world.FindFirst<battle::PlayerState>();
    ASSERT_TRUE(hud->gameoverUI->ActiveSelf()) << "the battle did not end: soldier HP " << (soldier ? soldier->HP : -1);
    EXPECT_GT(frames, 30) << "the soldier lived through some of the battle";
    Step();
    ExpectTextsReadable();

    // Click demands a laid out item, so this also proves that the results panel's button can be
    // reached on the screen.
    engine::Object* back = ui.Find("Canvas/InGameUIManager/gameoverUI/LobbyButton");
    ASSERT_NE(back, nullptr);
    Click(*back);
    Step();
    EXPECT_EQ(world.ActiveSceneName(), "lobby");
}

}  // namespace
}  // namespace scenes
