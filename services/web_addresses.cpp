/*
 * Builds the web addresses the game uses from its settings. WebUrl returns an absolute setting as
 * it is and joins a path to ServerBase, which prefers the configured base over the one set at run
 * time. A subscription made during static initialization gives TimeManager its default address
 * through the same function.
 */
#include "services/web_addresses.h"

#include "engine/http/url_rule.h"
#include "engine/settings/settings.h"
#include "state/time_manager.h"

namespace services {
namespace {
// A function-local static is built on first use, so it is ready even for a call made during static
// initialization.
std::string& LocalBase() {
    static std::string base;
    return base;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// The date source lives in the stored state, which does not know the server's addresses.
const engine::Subscription answerTimeUrl =
    state::TimeManager::DefaultUrlAsked().Subscribe([](std::string& url) { url = WebUrl("web.timeUrl", "/time"); });
}  // namespace

void SetLocalServerBase(std::string base) {
    LocalBase() = std::move(base);
}

std::string ServerBase() {
    std::string configured = engine::CurrentSettings().GetString("web.serverBase", "");
    return configured.empty() ? LocalBase() : configured;
}

std::string WebUrl(std::string_view settingKey, std::string_view defaultPath) {
    std::string value = engine::CurrentSettings().GetString(settingKey, defaultPath);
    if (StartsWith(value, "http://") || StartsWith(value, "https://")) return value;
    std::string base = ServerBase();
    while (!base.empty() && base.back() == '/') base.pop_back();
    // With the trailing slashes of the base removed above, one slash is left at the join: a base
    // ending in "//" and the path "time" give "/time" after the host. An empty value adds nothing.
    if (!value.empty() && value.front() != '/') value.insert(value.begin(), '/');
    return base + value;
}

bool IsAllowedGameUrl(std::string_view url) {
    return engine::IsHttpsOrLoopbackHttp(url);
}

}  // namespace services
