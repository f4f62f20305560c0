#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// A rectangle of the screen in pixels.
struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// What the system share sheet is handed.
struct ShareRequest {
    std::string type;  // a MIME type such as "text/plain"
    std::string subject;
    std::string text;
    std::string chooserTitle;
};

// The phone around the game: its language, vibration, the browser and share sheet, quitting, and
// the screen. Main thread only.
class Device {
  public:
    virtual ~Device() = default;
    virtual std::string SystemLanguage() const = 0;
    virtual void Vibrate() = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Share(const ShareRequest& request) = 0;
    virtual void RequestQuit() = 0;
    virtual bool QuitRequested() const = 0;
    virtual ScreenSize Screen() const = 0;
    // The part of the screen not covered by notches and rounded corners.
    virtual ScreenRect SafeArea() const = 0;
};

struct LocalDeviceConfig {
    std::string language;  // the --lang choice; empty: from the environment
    ScreenSize screen{1920, 1080};
    std::optional<ScreenRect> safeArea;  // empty: the whole screen

    static LocalDeviceConfig ForLanguage(std::string languageChoice) {
        LocalDeviceConfig config;
        config.language = std::move(languageChoice);
        return config;
    }
};

// The device on this machine: everything is recorded and logged; the window front end can take
// over URLs and shares through the handlers.
class LocalDevice : public Device {
  public:
    explicit LocalDevice(LocalDeviceConfig config = {});

    std::string SystemLanguage() const override { return language_; }
    void Vibrate() override { ++vibrations_; }
    void OpenUrl(const std::string& url) override;
    void Share(const ShareRequest& request) override;
    void RequestQuit() override;
    bool QuitRequested() const override { return quitRequested_; }
    ScreenSize Screen() const override { return config_.screen; }
    ScreenRect SafeArea() const override;

    void SetLanguage(const std::string& languageChoice);
    void SetScreen(ScreenSize screen) { config_.screen = screen; }
    void SetSafeArea(std::optional<ScreenRect> area) { config_.safeArea = area; }
    void SetUrlHandler(std::function<void(const std::string&)> handler) { urlHandler_ = std::move(handler); }
    void SetShareHandler(std::function<void(const ShareRequest&)> handler) {
        shareHandler_ = std::move(handler);
    }

    int VibrationCount() const { return vibrations_; }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    const std::vector<ShareRequest>& Shares() const { return shares_; }

  private:
    LocalDeviceConfig config_;
    std::string language_;
    int vibrations_ = 0;
    bool quitRequested_ = false;
    std::vector<std::string> openedUrls_;
    std::vector<ShareRequest> shares_;
    std::function<void(const std::string&)> urlHandler_;
    std::function<void(const ShareRequest&)> shareHandler_;
};

}  // namespace engine
