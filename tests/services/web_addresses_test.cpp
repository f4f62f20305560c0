#include "services/web_addresses.h"

#include <gtest/gtest.h>

#include "engine/settings/settings.h"

namespace services {
namespace {

TEST(WebAddresses, PathsJoinTheServerBaseAndAbsoluteAddressesStand) {
    engine::InstallSettings(engine::Settings::FromText(R"({"web.versionUrl": "https://example.org/v.txt",
                                                          "web.timeUrl": "time"})",
                                                       "test"));
    SetLocalServerBase("http://127.0.0.1:4567/");
    EXPECT_EQ(WebUrl("web.timeUrl", "/unused"), "http://127.0.0.1:4567/time");
    EXPECT_EQ(WebUrl("web.eventUrl", "/events.json"), "http://127.0.0.1:4567/events.json");
    EXPECT_EQ(WebUrl("web.versionUrl", "/version.txt"), "https://example.org/v.txt");
    engine::InstallSettings(engine::Settings());
}

TEST(WebAddresses, PlainHttpOnlyToLoopback) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://example.org/time", true},
        {"http://127.0.0.1:8080/time", true},
        {"http://localhost/x", true},
        {"http://[::1]:80/x", true},
        {"http://example.org/time", false},
        {"http://127.0.0.1.evil.org/", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"http://localhost.evil.org/", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsAllowedGameUrl(c.url), c.allowed) << c.url;
}

}  // namespace
}  // namespace services
