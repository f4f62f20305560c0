/*
 * Fetches the latest version text at start, compares it with the configured one and shows or hides
 * the update panel. A second behaviour lets repeated clicks close a panel.
 */
#include "services/check_version.h"

#include "engine/core/object.h"
#include "engine/log.h"
#include "engine/math/checked.h"
#include "engine/platform/platform.h"
#include "engine/settings/settings.h"
#include "services/game_fetch.h"
#include "services/web_addresses.h"

namespace services {

CheckVersion::CheckVersion()
    : URL(WebUrl("web.versionUrl", "/version.txt")),
      CurVersion(engine::CurrentSettings().GetString("app.version", "1.0.0")) {}

void CheckVersion::OnStart() {
    StartRoutine(LoadTxtData(URL));
}

// The address is taken by value, so the coroutine owns its copy while it is suspended. The check
// runs whether or not the fetch was answered.
engine::Routine CheckVersion::LoadTxtData(std::string url) {
    GameFetch fetch = GameFetch::Start(url);
    const engine::WaitUntil fetched = fetch.Wait();
    co_await fetched;
    if (fetch.Answered()) latsetVersion = fetch.Body();
    VersionCheck();
}

void CheckVersion::VersionCheck() {
    // Plain text equality, with no sense of newer or older: "1.0" and "1.0.0" differ. With no
    // version fetched the panel is shown as well.
    const bool current = latsetVersion && *latsetVersion == CurVersion;
    if (engine::Object* panel = newVersionAvailable.Get()) panel->SetActive(!current);
    engine::LogInfo("Current Version" + CurVersion + "Lastest Version" + latsetVersion.value_or(""));
}

void CheckVersion::OpenURL() {
    engine::platform::device().OpenUrl(engine::CurrentSettings().GetString(
        "links.store", "https://play.google.com/store/apps/details?id=com.quarnix.game"));
}

const engine::MethodTable& CheckVersion::Methods() const {
    // Built once and chained to the base class's table; the method is registered under this exact
    // name.
    static const engine::MethodTable t =
        engine::MethodTable(&Behaviour::Methods()).Add("OpenURL", &CheckVersion::OpenURL);
    return t;
}

void CloseUpdateCheck::OnClick() {
    // Tested before counting: from a count of 0, the fourth click hides the panel.
    if (count == 3)
        if (engine::Object* panel = checkUI.Get()) panel->SetActive(false);
    // Saturates, so endless clicking cannot overflow the counter.
    count = engine::SaturatingAdd(count, 1);
}

const engine::MethodTable& CloseUpdateCheck::Methods() const {
    static const engine::MethodTable t =
        engine::MethodTable(&Behaviour::Methods()).Add("OnClick", &CloseUpdateCheck::OnClick);
    return t;
}

}  // namespace services
