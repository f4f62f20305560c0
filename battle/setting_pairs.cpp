/*
 * Flips the two buttons of a switch and stores the new flag. Mute also has to act on the audio
 * listener at once, whereas vibration needs only its flag, which PlayerState::Die reads at the
 * moment of death.
 */
#include "battle/setting_pairs.h"

#include "engine/core/object.h"
#include "engine/present/audio_listener.h"
#include "state/data_manager.h"

namespace battle {

using state::DataManager;

namespace {
// An empty handle is skipped, so a HUD lacking one of the buttons still gets its setting changed.
void Show(const ButtonObject& o, bool shown) {
    if (engine::Object* obj = o.Get()) obj->SetActive(shown);
}
}  // namespace

void PressMuteOn(const ButtonObject& onBtn, const ButtonObject& offBtn) {
    if (DataManager::mute()) return;
    Show(onBtn, true);
    Show(offBtn, false);
    // Volume is either 0 or 1 here; no earlier level is remembered.
    engine::AudioListener::SetVolume(0);
    DataManager::mute(true);
}

void PressMuteOff(const ButtonObject& onBtn, const ButtonObject& offBtn) {
    if (!DataManager::mute()) return;
    Show(onBtn, false);
    Show(offBtn, true);
    engine::AudioListener::SetVolume(1);
    DataManager::mute(false);
}

void PressVibeOn(const ButtonObject& onBtn, const ButtonObject& offBtn) {
    if (DataManager::vibe()) return;
    Show(onBtn, false);
    Show(offBtn, true);
    DataManager::vibe(true);
}

void PressVibeOff(const ButtonObject& onBtn, const ButtonObject& offBtn) {
    if (!DataManager::vibe()) return;
    Show(onBtn, true);
    Show(offBtn, false);
    DataManager::vibe(false);
}

}  // namespace battle
