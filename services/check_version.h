#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
}

namespace services {

// The title screen's version check: downloads the latest version text once and shows the update
// panel when it differs from the running version (also when the download failed).
class CheckVersion : public engine::Behaviour {
  public:
    // Settings "web.versionUrl" and "app.version".
    CheckVersion();

    std::string URL;
    std::string CurVersion;
    std::optional<std::string> latsetVersion;  // no value until a download succeeds
    engine::Handle<engine::Object> newVersionAvailable;

    engine::Routine LoadTxtData(std::string url);
    void VersionCheck();
    // The update button: the game's store page (setting "links.store").
    void OpenURL();

    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;
};

// The update panel's close area: closes the panel on its fourth press.
class CloseUpdateCheck : public engine::Behaviour {
  public:
    int count = 0;
    engine::Handle<engine::Object> checkUI;

    void OnClick();
    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override { count = 0; }
};

}  // namespace services
