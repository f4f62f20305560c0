/*
 * Checks the battle HUD: its settings toggles, joystick placement, counters, hit-point bar, camera
 * views, skill and sound buttons, and panels. Tests prepare stored values first, then call
 * StartScene, since the HUD takes its opening state from them, and afterwards press controls on
 * hud. Each control is followed in up to three places: the widget, the stored setting and the
 * static event it raises. The fixture records those events by name in order, which lets a test
 * prove that something was raised once or not at all.
 */
#include "battle/in_game_ui_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/present/audio_listener.h"
#include "engine/present/screen_sleep.h"
#include "tests/battle/battle_scene_fixture.h"

namespace battle {
namespace {

using DM = state::DataManager;
using Hud = InGameUIManager;

class HudTest : public testing::BattleScene {
  protected:
    // What the events raised, in order.
    std::vector<std::string> raised;
    // Keeps what Subscribe returned for the whole test. Being declared after raised, it is
    // destroyed first, so the list the handlers write to outlives it.
    std::vector<engine::Subscription> subs;
    void Listen() {
        auto on = [this](engine::Event<>& e, const char* name) {
            // The name is captured as a pointer, which holds because the callers pass string
            // literals.
            subs.push_back(e.Subscribe([this, name] { raised.push_back(name); }));
        };
        on(Hud::DmgTextOn, "DmgTextOn");
        on(Hud::DmgTextOff, "DmgTextOff");
        on(Hud::particleOn, "particleOn");
        on(Hud::particleOff, "particleOff");
        on(Hud::joystickOn, "joystickOn");
        on(Hud::joystickOff, "joystickOff");
        // This event carries its state as a value, so it is split into two names to read like the
        // on/off pairs above.
        subs.push_back(Hud::bossAttackToggleEvent.Subscribe(
            [this](bool on) { raised.push_back(on ? "boss:on" : "boss:off"); }));
    }
};

TEST_F(HudTest, StartRaisesNothingAndTogglesRaiseOnlyOnChange) {
    struct Case {
        const char* name;
        std::function<void(Hud&)> on, off;
        const char *onEvent, *offEvent;
        // Settings are stored with different polarity: offText and offParticle are true when the
        // feature is off, joyStickOn when it is on. Each row turns its own into "is on", so the
        // loop can check them alike.
        std::function<bool()> storedOn;  // the stored setting reads "on"
    };
    // The first three rows call HUD methods; the last has none listed and goes through its toggle
    // widget, so it also covers the widget's own change handling.
    const Case cases[] = {
        {"damage numbers", &Hud::DamageTextOn, &Hud::DamageTextOff, "DmgTextOn", "DmgTextOff",
         [] { return !DM::offText(); }},
        {"effects", &Hud::ParticleOn, &Hud::ParticleOff, "particleOn", "particleOff",
         [] { return !DM::offParticle(); }},
        {"joystick", &Hud::JoystickOn, &Hud::JoystickOff, "joystickOn", "joystickOff",
         [] { return DM::joyStickOn(); }},
        {"boss-only targeting", [](Hud& h) { h.bossAttackToggle->SetIsOn(true); },
         [](Hud& h) { h.bossAttackToggle->SetIsOn(false); }, "boss:on", "boss:off",
         [] { return engine::Prefs().GetInt("isBossAttackToggle", 0) == 1; }},
    };
    // Subscribed before the scene starts, otherwise events raised during the start would be
    // missed.
    Listen();
    StartScene();
    EXPECT_TRUE(raised.empty());
    // Defaults: numbers and effects shown, joystick and boss-only targeting off.
    EXPECT_TRUE(hud->damageToggle->IsOn());
    EXPECT_TRUE(hud->particleToggle->IsOn());
    EXPECT_FALSE(hud->joystickToggle->IsOn());
    EXPECT_FALSE(hud->joystick->ActiveSelf());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings the setting to "on" whatever its default was, since joystick and boss-only
        // targeting open off. The list is cleared afterwards so this step does not count.
        c.on(*hud);
        raised.clear();
        c.off(*hud);
        c.off(*hud);
        c.on(*hud);
        c.on(*hud);
        c.off(*hud);
        // Off, off, on, on, off makes five calls but only three changes: each repeated call must
        // stay silent.
        EXPECT_EQ(raised, (std::vector<std::string>{c.offEvent, c.onEvent, c.offEvent}));
        EXPECT_FALSE(c.storedOn());
        c.on(*hud);
        EXPECT_TRUE(c.storedOn());
    }
    // Each case ends switched on, so the joystick that was hidden at the start is now visible.
    EXPECT_TRUE(hud->joystick->ActiveSelf());
}

TEST_F(HudTest, StoredSettingsOpenTheToggles) {
    // Each value is the opposite of its default and is stored before the start, so the state
    // checked below can only come from the store.
    DM::offText(true);
    DM::joyStickOn(true);
    store->SetInt("isBossAttackToggle", 1);
    store->SetInt("HideQuick", 1);
    store->SetInt("HideMission", 1);
    Listen();
    StartScene();
    // Opening a toggle in its stored position is not a change by the player, so no event may be
    // raised.
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(hud->damageToggle->IsOn());
    EXPECT_TRUE(hud->joystickToggle->IsOn());
    EXPECT_TRUE(hud->joystick->ActiveSelf());
    EXPECT_TRUE(hud->bossAttackToggle->IsOn());
    // One key hides both quick buttons together.
    EXPECT_FALSE(hud->quickRestart->ActiveSelf());
    EXPECT_FALSE(hud->quickLobby->ActiveSelf());
    EXPECT_FALSE(hud->missionBoard->ActiveSelf());

    // These two toggles mean "hide": switching them off brings the objects back and writes 0 to
    // the key.
    hud->quickMenuToggle->SetIsOn(false);
    hud->missionToggle->SetIsOn(false);
    EXPECT_TRUE(hud->quickRestart->ActiveSelf());
    EXPECT_TRUE(hud->missionBoard->ActiveSelf());
    EXPECT_EQ(store->GetInt("HideQuick", -1), 0);
    EXPECT_EQ(store->GetInt("HideMission", -1), 0);
}

TEST_F(HudTest, JoystickSideFollowsItsKey) {
    struct Case {
        int stored;
        engine::Vector2 anchor, position;
        int storedAfter;
    };
    // Only 1 means the right side. Any other value, such as 2, is placed on the left and the key
    // is rewritten to 0. On the right x is negative, measured inwards from the right-hand anchor.
    for (const Case& c :
         {Case{1, {1, 0}, {-175, 190}, 1}, Case{2, {0, 0}, {175, 175}, 0}, Case{0, {0, 0}, {175, 175}, 0}}) {
        SCOPED_TRACE(c.stored);
        store->SetInt("JoyStickPosition", c.stored);
        StartScene();
        auto* rect = hud->joystickObj.Get();
        // Both anchors sit on the same point, so the stick keeps its size and its position is an
        // offset from that corner.
        EXPECT_EQ(rect->AnchorMin(), c.anchor);
        EXPECT_EQ(rect->AnchorMax(), c.anchor);
        EXPECT_EQ(rect->AnchoredPosition(), c.position);
        EXPECT_EQ(store->GetInt("JoyStickPosition", -1), c.storedAfter);
        EXPECT_EQ(hud->toggle->IsOn(), c.stored == 1);
    }
    // The last case left the toggle off, so this changes nothing and the key stays 0. The next
    // call is the real change and must move the stick as well as write the key.
    hud->toggle->SetIsOn(false);
    EXPECT_EQ(store->GetInt("JoyStickPosition", -1), 0);
    hud->toggle->SetIsOn(true);
    EXPECT_EQ(hud->joystickObj->AnchoredPosition(), (engine::Vector2{-175, 190}));
    EXPECT_EQ(store->GetInt("JoyStickPosition", -1), 1);
}

TEST_F(HudTest, CountersAndHitPoints) {
    // Zero is chosen because the two number formats differ there: one prints "0", the other prints
    // nothing.
    DM::crystal(0);
    DM::ruby(12345);
    DM::hp(250);
    StartScene();
    EXPECT_EQ(store->GetInt("IsInGame", 0), 1);
    EXPECT_EQ(engine::ScreenSleep::Timeout(), engine::ScreenSleep::kNever);
    EXPECT_EQ(hud->crystalText->text, "0");  // big-number text
    EXPECT_EQ(hud->cosmicText->text, "");    // thousands text of 0
    EXPECT_EQ(hud->rubyText->text, "12,345");
    EXPECT_EQ(hud->hpText->text, "250");
    EXPECT_EQ(hud->hpSlider->Value(), 1.0f);
    // The points at the start become the maximum that the slider values below are measured
    // against.
    EXPECT_EQ(hud->MaxHP, 250);
    EXPECT_EQ(hud->firstRuby, 12345);

    // 125 of 250 is half the bar.
    hud->UpdateHpText(125);
    EXPECT_EQ(hud->hpSlider->Value(), 0.5f);
    hud->UpdateHpText(0);
    EXPECT_EQ(hud->hpSlider->Value(), 0.0f);
    EXPECT_EQ(hud->hpText->text, "");
    // Below zero the slider stops at 0 and the text stays empty, with no minus sign shown.
    hud->UpdateHpText(-40);
    EXPECT_EQ(hud->hpSlider->Value(), 0.0f);
    EXPECT_EQ(hud->hpText->text, "");
    hud->UpdateCrystal(12345);
    // The first four digits are shown with a letter after them; the final 5 is dropped from the
    // display.
    EXPECT_EQ(hud->crystalText->text, "1,234A");
}

// A hit that leaves the points as they were writes nothing; a text changed elsewhere, or another
// label given as the HP text, is written again.
TEST_F(HudTest, HitPointTextIsWrittenAgainWhenEditedOrMoved) {
    DM::hp(250);
    StartScene();
    hud->UpdateHpText(125);
    EXPECT_EQ(hud->hpText->text, "125");
    // The points do not change, so comparing numbers alone would leave "edited" standing; the
    // label's own text has to be looked at too.
    hud->hpText->text = "edited";
    hud->UpdateHpText(125);
    EXPECT_EQ(hud->hpText->text, "125");
    // The new label has never been written. What was remembered for the old one must not make the
    // HUD skip it.
    auto* other = world.CreateObject("OtherHpText")->AddComponent<engine::Text>();
    hud->hpText = other;
    hud->UpdateHpText(125);
    EXPECT_EQ(other->text, "125");
    hud->UpdateHpText(100);
    EXPECT_EQ(other->text, "100");
}

TEST_F(HudTest, CameraButtonCyclesThreeViews) {
    StartScene();
    // View 1 keeps the scene's own camera values.
    EXPECT_EQ(follow->height, 11);
    struct View {
        float height, distance;
        int level;
    };
    // From level 1 the button leads to 2, 3 and back to 1. Coming round to view 1 sets height 20,
    // not the 11 the scene began with.
    for (const View& v : {View{3, 7, 2}, View{9, 12, 3}, View{20, 5, 1}}) {
        hud->ViewChange();
        EXPECT_EQ(follow->height, v.height);
        EXPECT_EQ(follow->distance, v.distance);
        EXPECT_EQ(hud->viewLevel, v.level);
    }
    // A level outside 1..3 matches no view, so the button leaves both the level and the camera
    // alone; 20 is the height from the last step of the loop.
    hud->viewLevel = 4;
    hud->ViewChange();
    EXPECT_EQ(hud->viewLevel, 4);
    EXPECT_EQ(follow->height, 20);
}

TEST_F(HudTest, SkillButtonsFollowOwnershipAndDeath) {
    DM::ownBoost(true);
    DM::ownHealIntense(true);  // without the healing drone
    StartScene();
    EXPECT_TRUE(hud->boostBtn->object().ActiveSelf());
    EXPECT_FALSE(hud->turretBtn->object().ActiveSelf());
    EXPECT_TRUE(hud->healBtn->object().ActiveSelf());
    // Owning the skill is enough to show the button, but without the healing drone it cannot be
    // pressed at the start.
    EXPECT_FALSE(hud->healBtn->interactable);
    EXPECT_TRUE(hud->boostBtn->interactable);
    hud->DisableSkill();
    EXPECT_FALSE(hud->boostBtn->interactable);
    hud->EnableSkill();
    EXPECT_TRUE(hud->boostBtn->interactable);
    EXPECT_TRUE(hud->healBtn->interactable);
    EXPECT_TRUE(hud->buffObject->ActiveSelf());
    EXPECT_TRUE(hud->redBuffImg->ActiveSelf());
}

TEST_F(HudTest, VibrationAndSoundButtonsActOnlyOnChange) {
    DM::mute(true);
    StartScene();
    EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
    // The two pairs read in opposite ways: muteOnBtn is shown while the sound is muted, whereas
    // vibeOnBtn is shown while vibration is off.
    EXPECT_TRUE(hud->muteOnBtn->ActiveSelf());
    EXPECT_FALSE(hud->muteOffBtn->ActiveSelf());
    EXPECT_TRUE(hud->vibeOnBtn->ActiveSelf());  // vibration off: the button that turns it on
    hud->VibeOff();                             // already off: nothing
    EXPECT_TRUE(hud->vibeOnBtn->ActiveSelf());
    hud->VibeOn();
    EXPECT_TRUE(DM::vibe());
    EXPECT_FALSE(hud->vibeOnBtn->ActiveSelf());
    EXPECT_TRUE(hud->vibeOffBtn->ActiveSelf());
    hud->MuteOn();  // already muted: nothing
    EXPECT_TRUE(hud->muteOnBtn->ActiveSelf());
    hud->MuteOff();
    EXPECT_FALSE(DM::mute());
    EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
    EXPECT_FALSE(hud->muteOnBtn->ActiveSelf());
    // The volume is static and outlives the scene, so it is put back for the tests that follow.
    engine::AudioListener::ResetDefaults();
}

TEST_F(HudTest, PanelsAndTooltips) {
    StartScene();
    hud->SetActiveGameoverUI(true);
    EXPECT_TRUE(hud->gameoverUI->ActiveSelf());
    hud->ToolTipOn("Shield up");
    EXPECT_TRUE(hud->toolTip->ActiveSelf());
    EXPECT_EQ(hud->toolTipText->text, "Shield up");
    hud->ToolTipOff();
    EXPECT_FALSE(hud->toolTip->ActiveSelf());
    // The prompt is placed at random, so fifty placements are sampled. The upper limits are one
    // below 300 and 200, matching a whole-number draw that leaves out its upper end.
    for (int i = 0; i < 50; ++i) {
        hud->ShowMacroPrevent();
        const engine::Vector2 at = hud->MacroPreventBack->AnchoredPosition();
        EXPECT_GE(at.x, -300);
        EXPECT_LE(at.x, 299);
        EXPECT_GE(at.y, -200);
        EXPECT_LE(at.y, 199);
    }
    EXPECT_TRUE(hud->MacroPreventUI->ActiveSelf());
}

}  // namespace
}  // namespace battle
