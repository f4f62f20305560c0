#pragma once

namespace engine {

// The game-wide sound settings the mixer applies on top of every source (main thread only).
class AudioListener {
  public:
    // 0..1; the mute setting writes 0.
    static float Volume();
    static void SetVolume(float volume);
    // A paused mixer outputs nothing; sources keep their state.
    static bool Paused();
    static void SetPaused(bool paused);
    static void ResetDefaults();
};

}  // namespace engine
