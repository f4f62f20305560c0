/*
 * Stores the idle timeout exactly as given, without a range check, until it is set again or reset.
 */
#include "engine/present/screen_sleep.h"

namespace engine {

namespace {
int gTimeout = ScreenSleep::kSystemSetting;
}  // namespace

int ScreenSleep::Timeout() {
    return gTimeout;
}
void ScreenSleep::SetTimeout(int timeout) {
    gTimeout = timeout;
}
void ScreenSleep::ResetDefaults() {
    gTimeout = kSystemSetting;
}

}  // namespace engine
