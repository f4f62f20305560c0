/*
 * Runs the mystic battle's countdown, the panel that blocks buttons and the restart price in an
 * arena scene. Objects are built and wired inside a batch, and the next Step lets them start, so
 * language and settings have to be set before that. Time passes only through frames, which lets
 * twenty minutes of play run at once.
 */
#include <gtest/gtest.h>

#include "battle/in_game_ui_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "modes/mystic_multiple.h"
#include "modes/mystic_timer.h"
#include "tests/modes/mystic_units_fixture.h"

namespace modes {
namespace {

using DM = state::DataManager;

class MysticRun : public testing::SideModeScene {
  protected:
    // Returns without running a frame, so the caller can still change things before Step. The
    // game-over panel begins hidden, so seeing it later means the timer has shown it.
    MysticTimer* StartTimer() {
        StartArena();
        engine::World::Batch batch(world);
        engine::Object* o = world.CreateObject("MysticTimer");
        timer = o->AddComponent<MysticTimer>();
        timer->mysticTimerUI = world.CreateObject("countdown")->AddComponent<engine::Text>();
        caption = world.CreateObject("caption")->AddComponent<engine::Text>();
        caption->text = "제한 시간";
        timer->timerText = caption;
        gameOver = world.CreateObject("mysticGameOverUI");
        gameOver->SetActive(false);
        timer->mysticGameOverUI = gameOver;
        return timer;
    }
    std::string Countdown() const { return timer->mysticTimerUI->text; }
    // Fifty frames of 0.02 make one second at normal speed. At time scale 0 the same frames run
    // but no game time passes.
    void RunGameSeconds(int seconds) {
        for (int s = 0; s < seconds; ++s)
            for (int f = 0; f < 50; ++f) world.Frame(0.02f);
    }

    MysticTimer* timer = nullptr;
    engine::Text* caption = nullptr;
    engine::Object* gameOver = nullptr;
};

// The first second is taken off at once, so the label shows 1199 seconds after one step. After 61
// more it shows 1138, which is 18 : 58.
TEST_F(MysticRun, CountsDownTwentyMinutesOfGameTimeThenStopsTheGame) {
    StartTimer();
    Step();
    EXPECT_EQ(Countdown(), "19 : 59") << "at once";
    EXPECT_EQ(caption->text, "Time Limit");
    RunGameSeconds(61);
    EXPECT_EQ(Countdown(), "18 : 58");

    world.SetTimeScale(0);
    RunGameSeconds(30);
    EXPECT_EQ(Countdown(), "18 : 58") << "a paused battle stops the countdown";
    world.SetTimeScale(1);

    // 1199 - 61 - 1 = 1137 seconds leave one on the clock. The paused stretch must not count here.
    RunGameSeconds(1199 - 61 - 1);
    EXPECT_EQ(Countdown(), "00 : 01");
    RunGameSeconds(1);
    EXPECT_EQ(Countdown(), "00 : 00");
    EXPECT_FALSE(gameOver->ActiveSelf());
    EXPECT_FALSE(timer->TimeUp());
    // 00 : 00 stays up for a full second before the panel appears, which makes 1200 in total.
    RunGameSeconds(1);
    EXPECT_TRUE(gameOver->ActiveSelf()) << "shown 1,200 game seconds after the start";
    EXPECT_EQ(world.clock().timeScale, 0.0f);
    EXPECT_TRUE(timer->TimeUp());
}

TEST_F(MysticRun, KoreanKeepsTheScenesCaption) {
    // The cast holds only while the platform's device is a LocalDevice. The language is set before
    // the timer starts; otherwise the caption would turn into "Time Limit".
    static_cast<engine::LocalDevice&>(engine::platform::device()).SetLanguage("Korean");
    StartTimer();
    Step();
    EXPECT_EQ(caption->text, "제한 시간");
}

TEST_F(MysticRun, GameOverHoldsThePausingPanelsShutUntilHidden) {
    StartArena();
    engine::Button* settings = nullptr;
    {
        engine::World::Batch batch(world);
        settings = world.CreateObject("SettingButton")->AddComponent<engine::Button>();
        engine::Object* panel = world.CreateObject("mysticGameOverUI");
        panel->SetActive(false);
        panel->AddComponent<BlockWhileShown>()->blocked = {settings};
        gameOver = panel;
    }
    Step();
    EXPECT_TRUE(settings->interactable);
    // No frame runs between the switch and the check: the button has to be blocked, and later
    // freed, by the change of visibility itself.
    gameOver->SetActive(true);
    EXPECT_FALSE(settings->interactable);
    gameOver->SetActive(false);
    EXPECT_TRUE(settings->interactable);
}

// The fee is the reduced price times the multiple: 300 × 1, 210 × 7 = 1470 and 150 × 100 = 15,000.
TEST_F(MysticRun, RestartPanelShowsWhatTheQuickRestartTakes) {
    const struct {
        std::int32_t stores, multiple;
    } cases[] = {{0, 1}, {3, 7}, {5, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multiple);
        DM::mysticStore(c.stores);
        DM::mysticMultiple(c.multiple);
        DM::mysticTicket(1'000'000);
        StartArena();
        engine::Text* text = nullptr;
        {
            engine::World::Batch batch(world);
            engine::Object* o = world.CreateObject("MysticMultiple");
            text = o->AddComponent<engine::Text>();
            o->AddComponent<MysticMultiple>()->restartStoneText = text;
        }
        Step();
        hud->MysticRestart();
        // The expected text is the actual change in stones, a negative number, so label and charge
        // cannot drift apart.
        EXPECT_EQ(text->text, std::to_string(DM::mysticTicket() - 1'000'000));
    }
    // The stones are refilled each round, so only the last fee is missing here. The fixed number
    // also catches a mistake that label and charge might share.
    EXPECT_EQ(DM::mysticTicket(), 1'000'000 - 15'000);
}

}  // namespace
}  // namespace modes
