#pragma once

#include <memory>
#include <string>

#include "engine/http/scripted_http_client.h"
#include "engine/main_thread.h"
#include "engine/platform/platform.h"
#include "engine/settings/settings.h"
#include "services/web_addresses.h"
#include "tests/state/prefs_fixture.h"

namespace state::testing {

inline const std::string kServerBase = "http://127.0.0.1:8123";
inline const std::string kTimeUrl = kServerBase + "/time";
inline const std::string kProbeUrl = kServerBase + "/probe";

// A fresh store and a scripted game web server: the time source at kTimeUrl and the
// reachability probe at kProbeUrl (apart, so each can fail on its own). Unscripted URLs fail as
// network errors, so the server starts "down".
class ScriptedServer : public FreshStore {
  protected:
    ScriptedServer() : previousSettings_(engine::CurrentSettings()) {
        engine::DrainMainThreadQueue();
        engine::InstallSettings(engine::Settings::FromText(R"({"web.reachabilityUrl": "/probe"})", "test"));
        services::SetLocalServerBase(kServerBase);
        auto client = std::make_unique<engine::ScriptedHttpClient>();
        http = client.get();
        previousHttp_ = engine::platform::Install(std::move(client));
    }
    ~ScriptedServer() override {
        engine::platform::Install(std::move(previousHttp_));
        services::SetLocalServerBase("");
        engine::InstallSettings(previousSettings_);
    }

    // "yyyy-MM-dd/HH:mm:ss", and the probe answers.
    void ServerAt(const std::string& dateTime) {
        http->SetAnswer(kProbeUrl, 200, "ok");
        http->SetAnswer(kTimeUrl, 200, dateTime);
    }
    void ServerDown() {
        http->SetNetworkError(kProbeUrl);
        http->SetNetworkError(kTimeUrl);
    }
    int Requests(const std::string& url) const {
        int n = 0;
        for (const auto& u : http->RequestedUrls()) n += u == url;
        return n;
    }

    engine::ScriptedHttpClient* http;

  private:
    engine::Settings previousSettings_;
    std::unique_ptr<engine::HttpClient> previousHttp_;
};

}  // namespace state::testing
