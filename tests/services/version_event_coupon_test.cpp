/*
 * Tests four features that react to downloaded or typed text: the version check, the event
 * multipliers, the panel showing them, and coupon codes. Downloads are scripted before the
 * component is created, and the frames that follow start it and deliver the answer. Bad or missing
 * input falls back to a fixed result: the update panel appears, a multiplier becomes 1, or a
 * coupon is refused. Coupons are handled within the confirming call and need no frames.
 */
#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "services/check_version.h"
#include "services/confirm_coupon.h"
#include "services/event_ui.h"
#include "services/up_event.h"
#include "state/data_manager.h"
#include "tests/services/web_fixture.h"

namespace services {
namespace {

using state::DataManager;

class VersionCheckTest : public testing::WebFixture {
  protected:
    // Returns the component before it has started, so the panel can be attached in time. The panel
    // begins hidden, which means that only the check can have shown it.
    CheckVersion* Title() {
        panel = world.CreateObject("newVersionAvailable");
        panel->SetActive(false);
        auto* check = world.CreateObject("CheckVersion")->AddComponent<CheckVersion>();
        check->newVersionAvailable = panel;
        return check;
    }
    engine::Object* panel = nullptr;
};

TEST_F(VersionCheckTest, TheUpdatePanelShowsUnlessTheVersionIsExactlyTheRunningOne) {
    struct Case {
        const char* body;  // null: network error
        int status;
        bool panel;
    };
    // The text is compared exactly, so a line break or a blank counts as another version. A 404
    // whose body matches keeps the panel hidden, because the status is not considered, while a
    // network error shows it.
    for (const Case& c : {Case{"2.0.1", 200, false}, Case{"2.0.2", 200, true}, Case{"2.0.1\n", 200, true},
                          Case{" 2.0.1", 200, true}, Case{nullptr, 0, true}, Case{"2.0.1", 404, false}}) {
        SCOPED_TRACE(c.body ? c.body : "network error");
        // Must come before Title(), since CurVersion is expected to be filled in before the first
        // frame runs.
        Settings(R"({"app.version": "2.0.1"})");
        if (c.body)
            http->SetAnswer(At("/version.txt"), c.status, c.body);
        else
            http->SetNetworkError(At("/version.txt"));
        CheckVersion* check = Title();
        EXPECT_EQ(check->CurVersion, "2.0.1");
        Frames(3);
        EXPECT_EQ(panel->ActiveSelf(), c.panel);
        // Any received body is stored, even with status 404; only a network error leaves the value
        // empty.
        EXPECT_EQ(check->latsetVersion.has_value(), c.body != nullptr);
        world.Destroy(&check->object());
    }
}

TEST_F(VersionCheckTest, APlainHttpAddressElsewhereIsNotFetched) {
    Settings(R"({"web.versionUrl": "http://example.org/version.txt", "app.version": "1.0.0"})");
    // This answer equals the running version, so fetching it would hide the panel; the visible
    // panel below confirms that it was not used.
    http->SetAnswer("http://example.org/version.txt", 200, "1.0.0");
    Title();
    Frames(3);
    EXPECT_TRUE(http->RequestedUrls().empty());
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(VersionCheckTest, TheCloseAreaClosesOnTheFourthPress) {
    engine::Object* checkUI = world.CreateObject("checkUI");
    auto* close = checkUI->AddComponent<CloseUpdateCheck>();
    close->checkUI = checkUI;
    Frames(1);
    for (int press = 1; press <= 3; ++press) {
        close->OnClick();
        EXPECT_TRUE(checkUI->ActiveSelf()) << press;
    }
    close->OnClick();
    EXPECT_FALSE(checkUI->ActiveSelf());
    // Opening the area again does not restart the count: press five leaves it open, as closing
    // happens only when the count reaches four.
    checkUI->SetActive(true);
    close->OnClick();  // later presses only count
    EXPECT_TRUE(checkUI->ActiveSelf());
    EXPECT_EQ(close->count, 5);
}

TEST_F(VersionCheckTest, TheUpdateButtonOpensTheStorePage) {
    Settings(R"({"links.store": "https://store.example/quarnix"})");
    Title()->OpenURL();
    // The cast relies on the installed device being the local one, which records addresses instead
    // of opening them.
    auto& device = static_cast<engine::LocalDevice&>(engine::platform::device());
    ASSERT_EQ(device.OpenedUrls().size(), 1u);
    EXPECT_EQ(device.OpenedUrls()[0], "https://store.example/quarnix");
}

class EventTest : public testing::WebFixture {
  protected:
    // A null body scripts a network error. The answer must be set before the component exists,
    // because its start sends the request.
    UpEvent* Download(const char* body, int status = 200) {
        if (body)
            http->SetAnswer(At("/event.json"), status, body);
        else
            http->SetNetworkError(At("/event.json"));
        auto* events = world.CreateObject("UpEvent")->AddComponent<UpEvent>();
        Frames(3);
        return events;
    }
};

TEST_F(EventTest, MultipliersAboveZeroUpToThreeAreUsedAndAnythingElseIsOne) {
    struct Case {
        const char* body;
        double crystal;
        float cosmic, mystic;
    };
    // Values are used when above 0 and at most 3, each field on its own. 3.0000001 shows the
    // effect of the types: as a double it is above 3 and gives 1, but as a float it rounds to
    // exactly 3 and is accepted. A string, a missing field, an array or broken JSON gives 1 as
    // well.
    const Case cases[] = {
        {R"({"_eventCrystal": 3, "_eventCosmic": 3.5})", 3, 1, 1},
        {R"({"_eventCrystal": 2, "_eventCosmic": 0.5, "_eventMystic": 1.5})", 2, 0.5f, 1.5f},
        {R"({"_eventCrystal": 0, "_eventCosmic": -2, "_eventMystic": 3.0000001})", 1, 1, 3},
        {R"({"_eventCrystal": 3.0000001, "_eventCosmic": "2", "_eventMystic": 1e300})", 1, 1, 1},
        {R"({"other": 2})", 1, 1, 1},
        {"[2, 2, 2]", 1, 1, 1},
        {"not json", 1, 1, 1},
        {nullptr, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body ? c.body : "network error");
        UpEvent* events = Download(c.body);
        EXPECT_EQ(events->eventCrystal, c.crystal);
        EXPECT_EQ(events->eventCosmic, c.cosmic);
        EXPECT_EQ(events->eventMystic, c.mystic);
        world.Destroy(&events->object());
        // Lets the destruction finish, so the next case does not meet the old component as the
        // current instance.
        Frames(1);
    }
}

TEST_F(EventTest, TheServiceLivesAcrossSceneLoadsAndIsFoundAsTheInstance) {
    // The scene is empty, so an instance found after the load must be the one created before it.
    scenes.Register(1, "lobby", [](engine::World&) {});
    UpEvent* events = Download(R"({"_eventCrystal": 2})");
    world.LoadSceneNow(1);
    EXPECT_EQ(UpEvent::instance(), events);
    EXPECT_EQ(UpEvent::instance()->eventCrystal, 2.0);
}

TEST_F(EventTest, ThePanelShowsEachRaisedMultiplierWithItsIcon) {
    // 3.5 is out of range and becomes 1, so only the crystal multiplier counts as raised.
    Download(R"({"_eventCrystal": 3, "_eventCosmic": 3.5})");
    engine::Object* panelObject = world.CreateObject("EventUI");
    // The panel stays inactive while its fields are filled, because activating it reads the
    // multipliers and writes to those fields.
    panelObject->SetActive(false);
    auto* panel = panelObject->AddComponent<EventUI>();
    for (auto* text : {&panel->eventTitle, &panel->fieldTitle, &panel->fieldCosmic, &panel->fieldCrystal,
                       &panel->fieldMystic})
        *text = world.CreateObject("text")->AddComponent<engine::Text>();
    // Disabled on purpose, so the check below proves that the panel turns the title on.
    panel->fieldTitle->SetEnabled(false);
    for (auto* icon : {&panel->cosmicImg, &panel->crystalImg, &panel->mysticImg})
        *icon = world.CreateObject("icon")->AddComponent<engine::Image>();
    panelObject->SetActive(true);
    Frames(1);
    EXPECT_EQ(panel->eventTitle->text, "Events in progress");
    EXPECT_EQ(panel->fieldTitle->text, "Field Monster Reward");
    EXPECT_TRUE(panel->fieldTitle->Enabled());
    EXPECT_EQ(panel->fieldCrystal->text, "x3");
    EXPECT_EQ(panel->fieldCosmic->text, "x1");
    EXPECT_EQ(panel->fieldMystic->text, "x1");
    EXPECT_TRUE(panel->crystalImg->Enabled());
    EXPECT_FALSE(panel->cosmicImg->Enabled());
    EXPECT_FALSE(panel->mysticImg->Enabled());

    // A changed multiplier shows only after the panel is closed and opened again; the refresh
    // happens on activation, without a frame in between.
    UpEvent::instance()->eventCosmic = 1.5f;
    panelObject->SetActive(false);
    panelObject->SetActive(true);
    EXPECT_EQ(panel->fieldCosmic->text, "x1.5");
    EXPECT_TRUE(panel->cosmicImg->Enabled());
}

class CouponTest : public testing::WebFixture {
  protected:
    // Coupon and lobby texts are both needed: a paid code fills the reward display and also
    // refreshes the totals in the lobby.
    CouponTest() {
        coupon = world.CreateObject("ConfirmCoupon")->AddComponent<ConfirmCoupon>();
        coupon->inputText = world.CreateObject("inputText")->AddComponent<engine::InputField>();
        coupon->rewardImg = world.CreateObject("rewardImg")->AddComponent<engine::Image>();
        coupon->rewardEa = world.CreateObject("rewardEa")->AddComponent<engine::Text>();
        for (auto* panel : {&coupon->SuccessUI, &coupon->FailUI}) {
            engine::Object* o = world.CreateObject("panel");
            o->SetActive(false);
            *panel = o;
        }
        lobby->cosmicText = world.CreateObject("cosmicText")->AddComponent<engine::Text>();
        lobby->blueRubyText = world.CreateObject("blueRubyText")->AddComponent<engine::Text>();
    }
    // Types the code and confirms; true when the success panel came up.
    bool Redeem(const std::string& code) {
        // Both panels are closed first, so that one left open by an earlier code cannot decide the
        // result. Exactly one must be open after confirming.
        coupon->SuccessUI->SetActive(false);
        coupon->FailUI->SetActive(false);
        coupon->inputText->SetText(code);
        coupon->Confirm();
        EXPECT_NE(coupon->SuccessUI->ActiveSelf(), coupon->FailUI->ActiveSelf());
        return coupon->SuccessUI->ActiveSelf();
    }
    ConfirmCoupon* coupon;
};

TEST_F(CouponTest, EachCodePaysOnce) {
    struct Case {
        const char* code;
        std::int64_t cosmic, blueRuby;
        const char* amount;
        // Getter for the mark that this code has been used.
        bool (*flag)();
    };
    const Case cases[] = {
        {"달빛상자", 50, 0, "x50", &DataManager::coupon1},
        {"새벽의별빛", 50, 0, "x50", &DataManager::coupon2},
        {"맑은바람", 50, 0, "x50", &DataManager::coupon3},
        {"노을정원", 0, 300, "x300", &DataManager::blueCoupon},
        {"은하여행", 500, 0, "x500", &DataManager::cosmicCoupon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Totals carry over from case to case, so each amount is measured from the value just
        // before the code is entered.
        const std::int64_t cosmic = DataManager::cosmic(), blue = DataManager::blueRuby();
        EXPECT_TRUE(Redeem(c.code));
        EXPECT_TRUE(c.flag());
        EXPECT_EQ(DataManager::cosmic(), cosmic + c.cosmic);
        // Everything held in this test came from coupons, so the earned and total amounts stay
        // equal.
        EXPECT_EQ(DataManager::earnCosmic(), DataManager::cosmic());
        EXPECT_EQ(DataManager::blueRuby(), blue + c.blueRuby);
        EXPECT_EQ(DataManager::earnBlueRuby(), DataManager::blueRuby());
        EXPECT_EQ(coupon->rewardEa->text, c.amount);
        const bool ruby = c.blueRuby > 0;
        EXPECT_EQ(coupon->rewardImg->sprite, ruby ? coupon->rubyImg : coupon->cosmicImg);
        // The ruby picture keeps its own colours under white, while the cosmic one is tinted.
        EXPECT_EQ(coupon->rewardImg->color,
                  ruby ? engine::Color::White() : engine::Color::FromBytes(0, 201, 255));

        EXPECT_FALSE(Redeem(c.code));  // a second time: nothing more
        EXPECT_EQ(DataManager::cosmic(), cosmic + c.cosmic);
        EXPECT_EQ(DataManager::blueRuby(), blue + c.blueRuby);
    }
    // Three codes of 50 and one of 500 make 650; the repeated attempts added nothing.
    EXPECT_EQ(lobby->cosmicText->text, "650");
    EXPECT_EQ(lobby->blueRubyText->text, "300");
}

TEST_F(CouponTest, OnlyTheExactCodeMatches) {
    // Extra blanks, a part of a code, a doubled code, no text and the name of a flag are all
    // refused, so the input is neither trimmed nor searched.
    for (const char* code : {"노을정원 ", " 노을정원", "노을", "노을정원노을정원", "", "coupon1"}) {
        EXPECT_FALSE(Redeem(code)) << code;
    }
    EXPECT_FALSE(DataManager::blueCoupon());
    EXPECT_EQ(DataManager::blueRuby(), 0);
}

}  // namespace
}  // namespace services
