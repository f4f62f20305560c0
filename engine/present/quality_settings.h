#pragma once

namespace engine {

enum class ShadowQuality { Disable, HardOnly, All };

// Engine-wide drawing settings, kept across scene loads until changed (main thread only).
class QualitySettings {
  public:
    // Textures are drawn at 1 / 2^limit of their resolution on each axis; 0 is full, up to 3.
    static int TextureLimit();
    static void SetTextureLimit(int limit);
    static ShadowQuality Shadows();
    static void SetShadows(ShadowQuality quality);
    // Frames per vertical blank to wait for: 0 is off, up to 4.
    static int VSyncCount();
    static void SetVSyncCount(int count);
    // Frames per second the front end aims at; -1 is the platform's own pace.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);

    static void ResetDefaults();
};

}  // namespace engine
