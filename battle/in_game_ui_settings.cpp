// The HUD's display settings: the toggles and buttons, what they store and the events they raise.
#include "battle/in_game_ui_manager.h"
#include "battle/setting_pairs.h"
#include "engine/prefs/prefs.h"
#include "engine/present/audio_listener.h"
#include "state/data_manager.h"

namespace battle {

using state::DataManager;

namespace {
// A handle whose object is gone is skipped, so a HUD that lacks one of these widgets still sets up
// the rest.
void Show(const engine::Handle<engine::Object>& o, bool shown) {
    if (auto* obj = o.Get()) obj->SetActive(shown);
}
// SetIsOn notifies the listener, unlike the SetIsOnWithoutNotify used during setup. That listener
// raises the event and stores the setting, so with no toggle in the scene the call does neither.
void SetToggle(const engine::Handle<engine::Toggle>& t, bool on) {
    if (auto* toggle = t.Get()) toggle->SetIsOn(on);
}
}  // namespace

void InGameUIManager::SetQuickMenuHidden(bool hidden) {
    Show(quickRestart, !hidden);
    Show(quickLobby, !hidden);
}

void InGameUIManager::ShowMissionBoard(bool shown) {
    Show(missionBoard, shown);
    // The layout is rebuilt only once the board is active, and hiding the board skips it.
    if (shown)
        if (auto* layout = missionVertical.Get()) layout->Rebuild();
}

// Each toggle gets its opening state before its handler, so the start raises no event.
void InGameUIManager::SetUpSettings() {
    auto& prefs = engine::Prefs();

    if (auto* t = toggle.Get()) {
        // Only a stored 1 means right. Any other value, say 2, opens on the left and is then
        // rewritten as 0, so the preference ends up as 0 or 1.
        if (prefs.GetInt("JoyStickPosition", 0) == 1) {
            t->SetIsOnWithoutNotify(true);
            JoyStickOnRight();
        } else {
            t->SetIsOnWithoutNotify(false);
            JoyStickOnLeft();
            prefs.SetInt("JoyStickPosition", 0);
        }
        t->onValueChanged.AddListener(*this, [this](bool right) {
            if (right)
                JoyStickOnRight();
            else
                JoyStickOnLeft();
            // The placing functions do not store the side; this line does. Preferences are fetched
            // again because the local reference ends with SetUpSettings, long before a touch runs
            // this handler.
            engine::Prefs().SetInt("JoyStickPosition", right ? 1 : 0);
        });
    }

    if (auto* t = quickMenuToggle.Get()) {
        // This toggle is on when the buttons are hidden, so a stored 1 gives a switched-on toggle
        // and two inactive buttons.
        const bool hidden = prefs.GetInt("HideQuick", 0) == 1;
        t->SetIsOnWithoutNotify(hidden);
        SetQuickMenuHidden(hidden);
        if (!hidden) prefs.SetInt("HideQuick", 0);
        t->onValueChanged.AddListener(*this, [this](bool hide) {
            SetQuickMenuHidden(hide);
            engine::Prefs().SetInt("HideQuick", hide ? 1 : 0);
        });
    }

    if (auto* t = missionToggle.Get()) {
        // On means hidden here too, hence the negation when the state goes to ShowMissionBoard.
        const bool hidden = prefs.GetInt("HideMission", 0) == 1;
        t->SetIsOnWithoutNotify(hidden);
        ShowMissionBoard(!hidden);
        if (!hidden) prefs.SetInt("HideMission", 0);
        t->onValueChanged.AddListener(*this, [this](bool hide) {
            ShowMissionBoard(!hide);
            engine::Prefs().SetInt("HideMission", hide ? 1 : 0);
        });
    }

    if (auto* t = damageToggle.Get()) {
        // The stored flag says "off" while the toggle says "on", so each is the negation of the
        // other: offText true opens with the toggle off.
        t->SetIsOnWithoutNotify(!DataManager::offText());
        t->onValueChanged.AddListener(*this, [](bool on) {
            if (on) {
                // The event goes out before the flag is stored. A subscriber that reads offText
                // while handling it still sees the old value, so it must act on which event it
                // got.
                DmgTextOn.Raise();
                DataManager::offText(false);
            } else {
                DmgTextOff.Raise();
                DataManager::offText(true);
            }
        });
    }

    if (auto* t = particleToggle.Get()) {
        t->SetIsOnWithoutNotify(!DataManager::offParticle());
        t->onValueChanged.AddListener(*this, [](bool on) {
            if (on) {
                // As with damage text, subscribers run before offParticle changes.
                particleOn.Raise();
                DataManager::offParticle(false);
            } else {
                particleOff.Raise();
                DataManager::offParticle(true);
            }
        });
    }

    if (auto* t = joystickToggle.Get()) {
        const bool on = DataManager::joyStickOn();
        t->SetIsOnWithoutNotify(on);
        // Setting the toggle without notice runs no handler, so the joystick's visibility has to
        // be applied here by hand.
        Show(joystick, on);
        t->onValueChanged.AddListener(*this, [this](bool shown) {
            if (shown)
                joystickOn.Raise();
            else
                joystickOff.Raise();
            Show(joystick, shown);
            DataManager::joyStickOn(shown);
        });
    }

    const bool vibe = DataManager::vibe();
    // The two pairs run opposite ways: vibeOnBtn shows while vibration is off, whereas muteOnBtn
    // shows while mute is on.
    Show(vibeOnBtn, !vibe);
    Show(vibeOffBtn, vibe);
    const bool mute = DataManager::mute();
    engine::AudioListener::SetVolume(mute ? 0.0f : 1.0f);
    Show(muteOnBtn, mute);
    Show(muteOffBtn, !mute);
}

void InGameUIManager::DamageTextOn() {
    SetToggle(damageToggle, true);
}
void InGameUIManager::DamageTextOff() {
    SetToggle(damageToggle, false);
}
void InGameUIManager::ParticleOn() {
    SetToggle(particleToggle, true);
}
void InGameUIManager::ParticleOff() {
    SetToggle(particleToggle, false);
}
void InGameUIManager::JoystickOn() {
    SetToggle(joystickToggle, true);
}
void InGameUIManager::JoystickOff() {
    SetToggle(joystickToggle, false);
}

void InGameUIManager::VibeOn() {
    PressVibeOn(vibeOnBtn, vibeOffBtn);
}

void InGameUIManager::VibeOff() {
    PressVibeOff(vibeOnBtn, vibeOffBtn);
}

void InGameUIManager::MuteOn() {
    PressMuteOn(muteOnBtn, muteOffBtn);
}

void InGameUIManager::MuteOff() {
    PressMuteOff(muteOnBtn, muteOffBtn);
}

void InGameUIManager::JoyStickOnRight() {
    if (auto* r = joystickObj.Get()) {
        // Both anchors move to the right edge, so the x offset is negative to reach inwards; the
        // left placement anchors at 0 and uses a positive one. Anchors and offset must change
        // together, or the offset would be measured from the wrong edge.
        r->SetAnchors({1, 0}, {1, 0});
        r->SetAnchoredPosition({-175, 190});
    }
}

void InGameUIManager::JoyStickOnLeft() {
    if (auto* r = joystickObj.Get()) {
        r->SetAnchors({0, 0}, {0, 0});
        r->SetAnchoredPosition({175, 175});
    }
}

}  // namespace battle
