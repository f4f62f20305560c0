#include "services/web_addresses.h"

#include "engine/settings/settings.h"

namespace services {
namespace {
std::string& LocalBase() {
    static std::string base;
    return base;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}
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
    if (!value.empty() && value.front() != '/') value.insert(value.begin(), '/');
    return base + value;
}

bool IsAllowedGameUrl(std::string_view url) {
    if (StartsWith(url, "https://")) return url.size() > 8;
    if (!StartsWith(url, "http://")) return false;
    std::string_view rest = url.substr(7);
    std::string_view host = rest.substr(0, rest.find_first_of(":/?#"));
    if (StartsWith(rest, "[")) host = rest.substr(0, rest.find(']') + 1);
    const bool ipv4Literal = !host.empty() && host.find_first_not_of("0123456789.") == std::string_view::npos;
    return host == "localhost" || host == "[::1]" || (ipv4Literal && StartsWith(host, "127."));
}

}  // namespace services
