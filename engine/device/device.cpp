/*
 * Plays the phone's part on the local machine. URLs and shares are recorded and logged before an
 * optional handler runs, so a handler already finds its own entry in the lists; a quit request
 * only raises a flag to be polled.
 */
#include "engine/device/device.h"

#include "engine/device/system_language.h"
#include "engine/log.h"

namespace engine {

LocalDevice::LocalDevice(LocalDeviceConfig config) : config_(std::move(config)) {
    SetLanguage(config_.language);
}

void LocalDevice::SetLanguage(const std::string& languageChoice) {
    config_.language = languageChoice;
    // Resolved once and kept: a later change of the environment shows only after another call.
    language_ = SystemLanguageName(languageChoice);
}

void LocalDevice::OpenUrl(const std::string& url) {
    openedUrls_.push_back(url);
    LogInfo("Device: open " + url);
    if (urlHandler_) urlHandler_(url);
}

void LocalDevice::Share(const ShareRequest& request) {
    shares_.push_back(request);
    LogInfo("Device: share (" + request.type + ") \"" + request.subject + "\" via \"" + request.chooserTitle +
            "\": " + request.text);
    if (shareHandler_) shareHandler_(request);
}

void LocalDevice::RequestQuit() {
    if (!quitRequested_) LogInfo("Device: quit requested");
    quitRequested_ = true;
}

ScreenRect LocalDevice::SafeArea() const {
    if (config_.safeArea) return *config_.safeArea;
    // Built from the current size, so it follows SetScreen.
    return {0, 0, static_cast<float>(config_.screen.width), static_cast<float>(config_.screen.height)};
}

}  // namespace engine
