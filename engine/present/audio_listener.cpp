/*
 * Keeps the global volume and pause flag in file-level variables that AudioSource::EffectiveVolume
 * reads on each call, so a change applies without notifying any source.
 */
#include "engine/present/audio_listener.h"

namespace engine {

namespace {
float gVolume = 1;
bool gPaused = false;
}  // namespace

float AudioListener::Volume() {
    return gVolume;
}
void AudioListener::SetVolume(float volume) {
    gVolume = volume >= 0 ? (volume > 1 ? 1 : volume) : 0;  // NaN counts as silence
}
bool AudioListener::Paused() {
    return gPaused;
}
void AudioListener::SetPaused(bool paused) {
    gPaused = paused;
}
void AudioListener::ResetDefaults() {
    gVolume = 1;
    gPaused = false;
}

}  // namespace engine
