#pragma once

#include <memory>
#include <string>

#include "engine/core/runner.h"
#include "engine/core/world.h"
#include "engine/http/scripted_http_client.h"
#include "engine/platform/platform.h"
#include "services/web_addresses.h"
#include "tests/fuzz/fuzz_support.h"

namespace fuzz {

// A world of its own for one input, with the game's web server scripted at a loopback address.
struct FuzzWorld {
    static constexpr const char* kBase = "http://127.0.0.1:4567";

    FuzzWorld() {
        FreshStore();
        auto client = std::make_unique<engine::ScriptedHttpClient>();
        http = client.get();
        engine::platform::Install(std::unique_ptr<engine::HttpClient>(std::move(client)));
        services::SetLocalServerBase(kBase);
    }
    ~FuzzWorld() { engine::platform::Install(std::unique_ptr<engine::HttpClient>()); }
    void Frames(int n) { engine::HeadlessRunner(world).RunFrames(n); }
    static std::string At(const std::string& path) { return kBase + path; }

    engine::World world;
    engine::ScriptedHttpClient* http = nullptr;
};

}  // namespace fuzz
