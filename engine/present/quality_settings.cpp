/*
 * Holds the drawing settings as file-level state for the whole program; the numeric setters bring
 * values into range, so the getters return them unchecked.
 */
#include "engine/present/quality_settings.h"

namespace engine {

namespace {
int gTextureLimit = 0;
ShadowQuality gShadows = ShadowQuality::All;
int gVSync = 1;
int gFrameRate = -1;

int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
}  // namespace

int QualitySettings::TextureLimit() {
    return gTextureLimit;
}
void QualitySettings::SetTextureLimit(int limit) {
    // A limit of 5 is stored as 3, and -2 as 0.
    gTextureLimit = Clamp(limit, 0, 3);
}
ShadowQuality QualitySettings::Shadows() {
    return gShadows;
}
void QualitySettings::SetShadows(ShadowQuality quality) {
    gShadows = quality;
}
int QualitySettings::VSyncCount() {
    return gVSync;
}
void QualitySettings::SetVSyncCount(int count) {
    gVSync = Clamp(count, 0, 4);
}
int QualitySettings::TargetFrameRate() {
    return gFrameRate;
}
void QualitySettings::SetTargetFrameRate(int fps) {
    // Zero and every negative become -1, leaving readers one value to test.
    gFrameRate = fps > 0 ? fps : -1;
}
void QualitySettings::ResetDefaults() {
    // Repeats the initial values above; change both together.
    gTextureLimit = 0;
    gShadows = ShadowQuality::All;
    gVSync = 1;
    gFrameRate = -1;
}

}  // namespace engine
