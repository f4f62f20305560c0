/*
 * Two independent music switches, each turning a stored preference into a mute flag on an audio
 * source and matching colours or pictures. Both restore the stored choice in OnStart and write it
 * back only when toggled. BGMManager reads the preference afresh at each toggle, while BGMOnOff
 * goes by its isMute field, which OnStart must have set first. The handlers are registered by name
 * in Methods.
 */
#include "state/music_switches.h"

#include "engine/core/object.h"
#include "engine/prefs/prefs.h"

namespace state {

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGrey{0.39215687f, 0.39215687f, 0.39215687f, 1};
constexpr engine::Color kMutedLabel{0.031311154f, 0.3137255f, 0.3137255f, 1};

}  // namespace

void BGMManager::OnStart() {
    audioPlayer = GetComponent<engine::AudioSource>();
    // The default of 1 must match the one in BGMToggle, or the first press with nothing stored
    // would start from the wrong state.
    if (engine::Prefs().GetInt("MainBgm", 1) == 1) {
        Show(true);
        return;
    }
    Show(false);
    if (auto* audio = audioPlayer.Get()) audio->SetMute(true);
}

// Only colours change here; the callers set the mute. The target image is tinted only when the
// button's own object has no Image.
void BGMManager::Show(bool on) {
    const engine::Color c = on ? kWhite : kGrey;
    if (auto* button = bgmOnOffBtn.Get()) {
        if (auto* image = button->object().GetComponent<engine::Image>())
            image->color = c;
        else if (auto* target = button->TargetImage())
            target->color = c;
    }
    if (auto* text = bgmOnOffText.Get()) text->color = c;
}

void BGMManager::BGMOn() {
    if (auto* audio = audioPlayer.Get()) audio->Play();
}

void BGMManager::BGMOff() {
    if (auto* audio = audioPlayer.Get()) audio->Stop();
}

// With nothing stored, wasOn is true: the first press greys the switch, mutes the source and
// stores 0.
void BGMManager::BGMToggle() {
    const bool wasOn = engine::Prefs().GetInt("MainBgm", 1) == 1;
    Show(!wasOn);
    if (auto* audio = audioPlayer.Get()) audio->SetMute(wasOn);
    engine::Prefs().SetInt("MainBgm", wasOn ? 0 : 1);
}

const engine::MethodTable& BGMManager::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("BGMOn", &BGMManager::BGMOn)
                                             .Add("BGMOff", &BGMManager::BGMOff)
                                             .Add("BGMToggle", &BGMManager::BGMToggle);
    return t;
}

bool BGMOnOff::StoredOn() {
    return engine::Prefs().GetInt("BGM", 0) == 1;
}

void BGMOnOff::OnStart() {
    btnOnImg = GetComponent<engine::Image>();
    if (StoredOn()) {
        MuteOff();
        isMute = false;
    } else {
        MuteOn();
        isMute = true;
    }
}

// Each handle is checked on its own, so a switch without a label or second picture still mutes.
void BGMOnOff::SetMuted(bool muted) {
    if (auto* on = btnOnImg.Get()) on->SetEnabled(!muted);
    if (auto* off = btnOffImg.Get()) off->SetEnabled(muted);
    if (auto* source = trigger.Get())
        if (auto* audio = source->GetComponent<engine::AudioSource>()) audio->SetMute(muted);
    if (auto* text = BgmText.Get()) text->color = muted ? kMutedLabel : kWhite;
}

// Changes neither isMute nor the preference; OnStart and Mute set isMute themselves.
void BGMOnOff::MuteOn() {
    SetMuted(true);
}

void BGMOnOff::MuteOff() {
    SetMuted(false);
}

void BGMOnOff::Mute() {
    // isMute still holds the old state here: true means this press turns the music on and stores
    // 1.
    if (isMute) {
        MuteOff();
        isMute = false;
        engine::Prefs().SetInt("BGM", 1);
    } else {
        MuteOn();
        isMute = true;
        engine::Prefs().SetInt("BGM", 0);
    }
}

const engine::MethodTable& BGMOnOff::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("Mute", &BGMOnOff::Mute)
                                             .Add("MuteOn", &BGMOnOff::MuteOn)
                                             .Add("MuteOff", &BGMOnOff::MuteOff);
    return t;
}

}  // namespace state
