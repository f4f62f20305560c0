#pragma once

namespace engine {

// How long the phone may sit untouched before its screen dims; a game in play keeps it lit. The
// window front end hands the value to the device (main thread only).
class ScreenSleep {
  public:
    static constexpr int kNever = -1;
    static constexpr int kSystemSetting = -2;

    // Seconds of idle time, or kNever, or kSystemSetting (the default).
    static int Timeout();
    static void SetTimeout(int timeout);
    static void ResetDefaults();
};

}  // namespace engine
