/*
 * Puts a scripted HTTP client and a loopback server address in place of the real ones for the
 * length of a test, on top of the lobby fixture. Teardown empties the main-thread queue first,
 * while the scripted client is still installed, then resets address, settings and client.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/http/scripted_http_client.h"
#include "engine/settings/settings.h"
#include "services/web_addresses.h"
#include "tests/state/cloud_fixture.h"

namespace services::testing {

// The lobby fixture with the game's web server scripted at a loopback address.
class WebFixture : public state::testing::CloudFixture {
  protected:
    static constexpr const char* kBase = "http://127.0.0.1:4567";

    WebFixture() {
        auto client = std::make_unique<engine::ScriptedHttpClient>();
        http = client.get();
        previousHttp_ = engine::platform::Install(std::unique_ptr<engine::HttpClient>(std::move(client)));
        SetLocalServerBase(kBase);
    }
    ~WebFixture() override {
        engine::DrainMainThreadQueue();
        SetLocalServerBase("");
        engine::InstallSettings(engine::Settings());
        engine::platform::Install(std::move(previousHttp_));
    }
    static std::string At(const std::string& path) { return kBase + path; }
    void Settings(const std::string& json) {
        engine::InstallSettings(engine::Settings::FromText(json, "test"));
    }

    // Not owned: the platform holds the client, and this pointer is dead once the destructor
    // installs the previous one.
    engine::ScriptedHttpClient* http;

  private:
    std::unique_ptr<engine::HttpClient> previousHttp_;
};

}  // namespace services::testing
